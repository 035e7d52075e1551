"""The text of a recipe: lines nested by indentation, and the values in braces."""

from __future__ import annotations

import ast
import operator
import re
from dataclasses import dataclass, field
from pathlib import Path

from model import SoundError

OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv}


@dataclass
class Line:
    text: str
    place: str
    children: list[Line] = field(default_factory=list)


def read_outline(path: Path) -> list[Line]:
    """The file's unindented lines. `head: rest` is short for `head` with `rest` indented below it."""
    top: list[Line] = []
    open_blocks = [(-1, top)]
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = re.sub(r"(^|\s)#.*", "", raw).strip()
        if not text:
            continue
        indent = len(raw) - len(raw.lstrip())
        while indent <= open_blocks[-1][0]:
            open_blocks.pop()
        head, _, rest = text.partition(": ")
        line = Line(head, f"{path}:{number}")
        if rest:
            line.children.append(Line(rest.strip(), line.place))
        open_blocks[-1][1].append(line)
        open_blocks.append((indent, (line.children[0] if rest else line).children))
    return top


def substitute(text: str, values: dict[str, str]) -> str:
    """Replaces `{name}` by its value, and anything else in braces by the result of that arithmetic."""

    def replace(match: re.Match) -> str:
        if match[1] in values:
            return values[match[1]]
        try:
            return f"{_evaluate(ast.parse(match[1], mode='eval').body, values):.7g}"
        except (AttributeError, KeyError, SyntaxError, ValueError, ZeroDivisionError):
            raise SoundError(f"cannot work out {match[0]}") from None

    return re.sub(r"\{(.*?)\}", replace, text)


def _evaluate(node: ast.expr, values: dict[str, str]) -> float:
    if isinstance(node, ast.BinOp):
        return OPERATORS[type(node.op)](_evaluate(node.left, values), _evaluate(node.right, values))
    return float(values[node.id] if isinstance(node, ast.Name) else node.value)
