/*
 * Holds the credits page as a fixed table of field name, text and size, handed out by reference.
 */
#include "client/menus/CCreditsText.hpp"

namespace client {

// The table is built on the first call and shared by later ones, so the reference stays valid
// until the program's static objects are destroyed. A new entry needs a text field of the same
// name in the credits clip. Headings run to title_13 but blocks only to cred_12, so code must not
// expect a block for each heading. A \n in a text starts a new line.
const std::vector<CCreditsText::Field>& CCreditsText::fields() {
    // Those who made the game are named as one group; the rest is what the game is built with.
    static const std::vector<Field> all{
        {"title_1", "Mirtel Glimba", 40},
        {"cred_1", "The Mirtel Glimba contributors", 50},
        {"title_2", "Jeu · Game", 35},
        {"cred_2", "The Mirtel Glimba contributors", 45},
        {"title_3", "Dessins · Art", 40},
        {"cred_3", "The Mirtel Glimba contributors,\ndrawn as SVG", 35},
        {"title_4", "Musique · Music", 40},
        {"cred_4", "ABC tunes played by FluidSynth\nwith the FluidR3 GM soundfont", 35},
        {"title_5", "Police · Font", 40},
        {"cred_5", "Dosis (SIL Open Font License)", 35},
        {"title_6", "Dessin · Drawing", 40},
        {"cred_6", "librsvg, Cairo, gdk-pixbuf", 35},
        {"title_7", "Texte · Text", 40},
        {"cred_7", "Pango, Fontconfig", 35},
        {"title_8", "Écran · Screen", 40},
        {"cred_8", "SDL2", 35},
        {"title_9", "Son · Sound", 40},
        {"cred_9", "OpenAL Soft, libsndfile, SoX", 35},
        {"title_10", "Données · Data", 40},
        {"cred_10", "pugixml, nlohmann/json, {fmt}, CLI11", 35},
        {"title_11", "Réseau · Network", 40},
        {"cred_11", "libcurl", 35},
        {"title_12", "Tests", 40},
        {"cred_12", "GoogleTest, cpp-httplib", 35},
        {"title_13", "Merci d'avoir joué ! · Thanks for playing!", 40},
        {"copyrights",
         "© The Mirtel Glimba contributors. The libraries, the font and the soundfont keep their own licences.", 20},
    };
    return all;
}

} // namespace client
