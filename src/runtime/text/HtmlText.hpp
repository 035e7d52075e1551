#pragma once

#include <string_view>

#include "runtime/text/StyledText.hpp"

namespace runtime {

/// Reads the HTML dialect of text fields: <font color="#RRGGBB" size="N|+N|-N" face="...">, <b>, <i>, <u>,
/// <br>, <br/>, <p align="left|center|right|justify">, and the entities &amp; &lt; &gt; &quot; &apos; &nbsp;
/// &#NN; &#xNN;. Names are case-blind and quotes may be single, double or absent.
///
/// Markup it cannot read shows as the characters that were written: a tag without its '>', an unknown tag or
/// attribute, a bad colour or size, a closing tag with nothing open to close, a broken entity. A tag left open
/// lasts to the end. `baseSize` is what relative sizes add to.
StyledText parseHtmlText(std::string_view html, double baseSize);

} // namespace runtime
