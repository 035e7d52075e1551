/*
 * Turns text with braces into plain text, and arithmetic into numbers. substitute finds each pair
 * of braces and sends a bare name straight to the lookup, while anything else goes through
 * evaluate and comes back as text through formatNumber. evaluate runs a Parser made for that one
 * call, which reads left to right from a single position and asks the same lookup for the names it
 * meets. Faults leave as std::invalid_argument, so no partial result reaches the caller.
 */
#include "runtime/library/Expression.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "runtime/library/Syntax.hpp"

namespace runtime::library {

namespace {

// Brackets nest this deep at the most, so that a hostile expression cannot exhaust the stack.
constexpr int MAX_NESTING = 64;
// A substituted text grows no longer than this, so that parameters passed on through many clips stay small.
constexpr std::size_t MAX_TEXT = 64 * 1024;

bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Decides between copying a text and computing a number: "who.body" is a bare name, while
// "who.body+1", "2" and "who." go to the parser. An empty text is no name either, so "{}" ends in
// the parser's error.
bool isBareName(std::string_view text) {
    if (text.empty() || !isNameStart(text.front()) || text.back() == '.') {
        return false;
    }
    for (char c : text) {
        if (!isNameChar(c)) {
            return false;
        }
    }
    return true;
}

/// Recursive descent over: sum = product {(+|-) product}; product = unary {(*|/|%) unary};
/// unary = - unary | primary; primary = number | name | function ( sum ) | ( sum ).
class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookup) : m_text(text), m_lookup(lookup) {}

    // Text left over after a full sum is an error, so "1 2" fails at the '2' instead of giving 1.
    double parse() {
        const double value = sum();
        skipSpace();
        if (m_at < m_text.size()) {
            fail(fmt::format("unexpected '{}'", m_text[m_at]));
        }
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw std::invalid_argument(fmt::format("bad arithmetic '{}': {}", m_text, why));
    }

    void skipSpace() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) {
            ++m_at;
        }
    }

    // Skips spaces even when the character does not match, so a failed take moves past blanks but
    // consumes nothing else.
    bool take(char c) {
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // The loop makes equal operators group from the left: 10-4-3 is (10-4)-3 = 3, where recursion
    // on the right side would give 9.
    double sum() {
        double value = product();
        for (;;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = unary();
        for (;;) {
            if (take('*')) {
                value *= unary();
            } else if (take('/')) {
                value = divide(value, unary(), false);
            } else if (take('%')) {
                value = divide(value, unary(), true);
            } else {
                return value;
            }
        }
    }

    // fmod works on fractions and keeps the sign of the left side: 5.5 % 2 is 1.5 and -7 % 3 is
    // -1.
    double divide(double left, double right, bool remainder) const {
        if (right == 0) {
            fail("division by zero");
        }
        return remainder ? std::fmod(left, right) : left / right;
    }

    double unary() {
        if (take('-')) {
            // Each minus sign is a recursive call, so a long run of them must count towards the
            // nesting limit just as brackets do.
            const Nesting nesting(*this);
            return -unary();
        }
        return primary();
    }

    double primary() {
        skipSpace();
        if (m_at >= m_text.size()) {
            fail("it ends too soon");
        }
        if (take('(')) {
            const Nesting nesting(*this);
            const double value = sum();
            if (!take(')')) {
                fail("a bracket is not closed");
            }
            return value;
        }
        const char c = m_text[m_at];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            return number();
        }
        if (isNameStart(c)) {
            return name();
        }
        fail(fmt::format("unexpected '{}'", c));
    }

    // Reads no sign, since unary has already taken it, but does accept an exponent: "1e3" is 1000.
    // In "1.5.2" it stops after 1.5 and parse rejects the rest.
    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), value);
        if (error != std::errc{}) {
            fail("a number is malformed");
        }
        m_at = static_cast<std::size_t>(end - m_text.data());
        return value;
    }

    double name() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isNameChar(m_text[m_at])) {
            ++m_at;
        }
        const std::string_view word = m_text.substr(start, m_at - start);
        // A bracket after the word, even with spaces between, makes it a function, so a parameter
        // called "sin" is still readable as long as no bracket follows.
        if (take('(')) {
            return call(word);
        }
        const std::string text = m_lookup(word);
        // The looked-up text must be one number by itself. It is not parsed as arithmetic, so a
        // parameter holding "1+2" is refused here.
        const auto value = parseNumber(syntax::trimmed(text));
        if (!value) {
            fail(fmt::format("{} is '{}', not a number", word, text));
        }
        return *value;
    }

    // Starts just after the opening bracket. The argument is evaluated before the function's name
    // is checked, so a fault inside it is reported first.
    double call(std::string_view function) {
        const Nesting nesting(*this);
        const double argument = sum();
        if (!take(')')) {
            fail("a bracket is not closed");
        }
        constexpr double RADIANS = std::numbers::pi / 180;
        if (function == "sin") {
            return std::sin(argument * RADIANS);
        }
        if (function == "cos") {
            return std::cos(argument * RADIANS);
        }
        if (function == "floor") {
            return std::floor(argument);
        }
        fail(fmt::format("no function '{}'", function));
    }

    // Counts one level for as long as the object lives, so every return path gives the level back.
    // The 65th level throws.
    struct Nesting {
        explicit Nesting(Parser& parser) : m_parser(parser) {
            if (++m_parser.m_depth > MAX_NESTING) {
                m_parser.fail("nested too deep");
            }
        }
        ~Nesting() { --m_parser.m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        Parser& m_parser;
    };

    std::string_view m_text;
    const NameLookup& m_lookup;
    std::size_t m_at = 0;
    int m_depth = 0;
};

} // namespace

double evaluate(std::string_view expression, const NameLookup& lookup) {
    const double value = Parser(expression, lookup).parse();
    // Catches overflow that no single step checks, such as 1e308*10.
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("bad arithmetic '{}': the result is not finite", expression));
    }
    return value;
}

// Makes one pass and never rescans what it inserted. With a = "7", "x{a}y{1+2}" becomes "x7y3",
// and braces inside a looked-up text stay as they are.
std::string substitute(std::string_view text, const NameLookup& lookup) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find_first_of("{}", at);
        if (open == std::string_view::npos) {
            result.append(text.substr(at));
            break;
        }
        if (text[open] == '}') {
            throw std::invalid_argument(fmt::format("'}}' without '{{' in '{}'", text));
        }
        const std::size_t close = text.find_first_of("{}", open + 1);
        if (close == std::string_view::npos || text[close] == '{') {
            throw std::invalid_argument(fmt::format("'{{' without '}}' in '{}'", text));
        }
        result.append(text.substr(at, open - at));
        const std::string_view inside = syntax::trimmed(text.substr(open + 1, close - open - 1));
        result.append(isBareName(inside) ? lookup(inside) : formatNumber(evaluate(inside, lookup)));
        if (result.size() > MAX_TEXT) {
            throw std::invalid_argument(fmt::format("a text grows longer than {} characters", MAX_TEXT));
        }
        at = close + 1;
    }
    return result;
}

std::string formatNumber(double value) {
    // Negative zero compares equal to zero, so it is caught here before to_chars could write "-0".
    if (value == 0) {
        return "0";
    }
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) {
        return fmt::format("{}", value);
    }
    return std::string(buffer.data(), end);
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars takes no '+'; a leading '-' it handles itself.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end rejects trailing characters such as "12px", and the finite test rejects
    // "inf" and "nan", which from_chars reads as numbers.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace runtime::library
