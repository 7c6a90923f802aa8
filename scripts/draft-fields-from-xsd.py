#!/usr/bin/env python3
"""Prints draft TDescricaoCampo rows for one group of a published schema.

    scripts/draft-fields-from-xsd.py SCHEMA.xsd PATH [GROUP_TYPE]

SCHEMA.xsd is read with what it includes or imports from its own folder;
PATH is a named complex type or a global element, then child elements
("TNFe/infNFe/det/prod", "CFe/infCFe/emit"). GROUP_TYPE names the model
struct in the rows' Membro<&GROUP_TYPE::tag>() (default TGrupo).

One row per element of the group, in the schema's order, with the format,
sizes and occurrence worked out of its type, and the schema's first line of
documentation as the description. Child groups are listed as comments.
The output is a draft to be reviewed against the layout by hand: IDs are
left empty, a choice's branches are all listed, and codes, dates written
as text and computed values need their own members. The build does not use
it; the family's schema test judges the table that comes out.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

XS = "{http://www.w3.org/2001/XMLSchema}"
INF = 10**6


def local(name):
    return (name or "").split(":")[-1]


class Schema:
    def __init__(self, path):
        self.complex, self.simple, self.elements, self.groups = {}, {}, {}, {}
        self.seen = set()
        self.load(os.path.abspath(path))

    def load(self, path):
        if path in self.seen:
            return
        self.seen.add(path)
        root = ET.parse(path).getroot()
        for c in root:
            name = c.get("name")
            if not name:
                continue
            {XS + "complexType": self.complex, XS + "simpleType": self.simple, XS + "element": self.elements,
             XS + "group": self.groups}.get(c.tag, {})[name] = c
        folder = os.path.dirname(path)
        for c in root:
            if c.tag in (XS + "include", XS + "import") and c.get("schemaLocation"):
                other = os.path.normpath(os.path.join(folder, c.get("schemaLocation")))
                if os.path.dirname(other) == folder and os.path.isfile(other):
                    self.load(other)

    def complex_of(self, element):
        t = local(element.get("type"))
        if t:
            return self.complex.get(t)
        return element.find(XS + "complexType")

    def group(self, path):
        steps = [s for s in path.split("/") if s]
        node = self.complex.get(steps[0])
        if node is None and steps[0] in self.elements:
            node = self.complex_of(self.elements[steps[0]])
        if node is None:
            sys.exit("no type or element " + steps[0])
        for step in steps[1:]:
            found = None
            for e, _, _ in self.particles(node):
                if e.get("name") == step and self.complex_of(e) is not None:
                    found = self.complex_of(e)
                    break
            if found is None:
                sys.exit("no group " + step + " in " + path)
            node = found
        return node

    def particles(self, node, conditional=False):
        """(element, minOccurs, conditional) in the schema's order."""
        for c in node:
            if c.tag == XS + "element":
                decl = c if c.get("name") else self.elements.get(local(c.get("ref")), c)
                yield decl, int(c.get("minOccurs", "1")), conditional
            elif c.tag in (XS + "sequence", XS + "all"):
                yield from self.particles(c, conditional or c.get("minOccurs") == "0")
            elif c.tag == XS + "choice":
                yield from self.particles(c, True)
            elif c.tag == XS + "group" and local(c.get("ref")) in self.groups:
                yield from self.particles(self.groups[local(c.get("ref"))], conditional)
            elif c.tag == XS + "complexContent":
                for e in c:
                    if e.tag == XS + "extension" and local(e.get("base")) in self.complex:
                        yield from self.particles(self.complex[local(e.get("base"))], conditional)
                    yield from self.particles(e, conditional)

    def facets(self, element):
        """Base type, facets and patterns along the type's derivation."""
        info = {"base": "", "patterns": [], "enum": []}
        t = element.get("type")
        if t:
            self.derive(t, info, 0)
        else:
            st = element.find(XS + "simpleType")
            if st is not None:
                self.restriction(st, info, 0)
        return info

    def derive(self, name, info, depth):
        if depth > 16 or local(name) not in self.simple or name.startswith(("xs:", "xsd:")):
            info["base"] = local(name)
            return
        self.restriction(self.simple[local(name)], info, depth + 1)

    def restriction(self, st, info, depth):
        r = st.find(XS + "restriction")
        if r is None:
            info["base"] = "union"
            return
        patterns = []
        for f in r:
            kind, v = f.tag[len(XS):], f.get("value")
            if kind == "length":
                info.setdefault("minLength", int(v))
                info.setdefault("maxLength", int(v))
            elif kind in ("minLength", "maxLength", "totalDigits", "fractionDigits"):
                info.setdefault(kind, int(v))
            elif kind == "pattern":
                patterns.append(v)
            elif kind == "enumeration" and not info.get("enum_done"):
                info["enum"].append(v)
        if info["enum"]:
            info["enum_done"] = True
        if patterns:
            info["patterns"].append(patterns)
        if r.get("base"):
            self.derive(r.get("base"), info, depth)
        else:
            inner = r.find(XS + "simpleType")
            if inner is not None:
                self.restriction(inner, info, depth + 1)

    @staticmethod
    def documentation(element):
        d = element.find(XS + "annotation/" + XS + "documentation")
        return " ".join((d.text or "").split()) if d is not None else ""


class Measure:
    """Lengths, integer digits, decimals and shape of a pattern."""

    def __init__(self, p):
        self.p, self.i = p, 0

    def run(self):
        return self.alternatives()

    def alternatives(self):
        r = self.sequence()
        while self.i < len(self.p) and self.p[self.i] == "|":
            self.i += 1
            b = self.sequence()
            r = {"min": min(r["min"], b["min"]), "max": max(r["max"], b["max"]), "int": max(r["int"], b["int"]),
                 "digits": r["digits"] and b["digits"], "frac": r["frac"] + b["frac"]}
        return r

    def sequence(self):
        r = {"min": 0, "max": 0, "int": 0, "digits": True, "frac": []}
        after_point, frac = False, 0
        while self.i < len(self.p) and self.p[self.i] not in "|)":
            a, point = self.atom()
            qmin, qmax = self.quantifier()
            if point and qmin >= 1 and qmax == 1:
                after_point, r["digits"] = True, False
                r["min"] += 1
                r["max"] += 1
                continue
            r["min"] += a["min"] * qmin
            r["max"] = min(INF, r["max"] + a["max"] * qmax)
            if not after_point:
                r["int"] = min(INF, r["int"] + a["int"] * qmax)
            else:
                frac += a["int"] * qmax
            r["digits"] = r["digits"] and a["digits"]
            r["frac"] += a["frac"]
        if after_point:
            r["frac"].append(frac)
        return r

    def one(self, digit):
        return {"min": 1, "max": 1, "int": 1 if digit else 0, "digits": digit, "frac": []}

    def atom(self):
        c = self.p[self.i]
        if c == "(":
            self.i += 1
            g = self.alternatives()
            self.i += 1
            return g, False
        if c == "[":
            end = self.p.index("]", self.i + 1)
            body = self.p[self.i + 1:end]
            self.i = end + 1
            if body == ".":
                return self.one(False), True
            digit = bool(re.fullmatch(r"(\\d|[0-9](-[0-9])?|,)+", body))
            return self.one(digit), False
        if c == "\\":
            e = self.p[self.i + 1]
            self.i += 2
            if e in "pP":
                self.i = self.p.index("}", self.i) + 1
            return self.one(e == "d"), e == "."
        self.i += 1
        return self.one(c.isdigit()), False

    def quantifier(self):
        if self.i >= len(self.p):
            return 1, 1
        c = self.p[self.i]
        if c in "?*+":
            self.i += 1
            return {"?": (0, 1), "*": (0, INF), "+": (1, INF)}[c]
        if c != "{":
            return 1, 1
        end = self.p.index("}", self.i)
        inside = self.p[self.i + 1:end]
        self.i = end + 1
        lo, _, hi = inside.partition(",")
        if "," not in inside:
            return int(lo), int(lo)
        return int(lo), INF if hi == "" else int(hi)


DECIMAL_FORMATS = {1: "fcDecimal1", 2: "fcDecimal2", 3: "fcDecimal3", 4: "fcDecimal4", 5: "fcDecimal5",
                   6: "fcDecimal6", 7: "fcDecimal7", 8: "fcDecimal8", 10: "fcDecimal10"}


def draft(info):
    """(format, min, max, note) of a simple type."""
    lo, hi, integer, decimals, digits, note = 0, INF, None, None, False, ""
    if "minLength" in info:
        lo = info["minLength"]
    if "maxLength" in info:
        hi = info["maxLength"]
    if info["base"] == "base64Binary":
        lo, hi = (lo + 2) // 3 * 4, (hi + 2) // 3 * 4 if hi < INF else INF
    for step in info["patterns"]:
        ms = [Measure(p).run() for p in step]
        lo = max(lo, min(m["min"] for m in ms))
        hi = min(hi, max(m["max"] for m in ms))
        digits = all(m["digits"] for m in ms)
        fracs = [f for m in ms for f in m["frac"]]
        if fracs:
            integer, decimals = max(m["int"] for m in ms), max(fracs)
    if info["enum"]:
        lo, hi = min(len(v) for v in info["enum"]), max(len(v) for v in info["enum"])
        note = "codes " + " ".join(info["enum"][:12]) + (" ..." if len(info["enum"]) > 12 else "")
    if "totalDigits" in info:
        decimals = info.get("fractionDigits", 0)
        integer = info["totalDigits"] - decimals
    if decimals:
        fmt = DECIMAL_FORMATS.get(decimals, "fcDecimal%d" % decimals)
        return fmt, 1, integer + decimals, note
    if info["base"] == "date":
        return "fcData", 10, 10, note
    if info["base"] == "dateTime":
        return "fcDataHora", 19, 19, note
    if info["base"] in ("gYearMonth",):
        return "fcTexto", 7, 7, "YYYY-MM"
    fmt = "fcInteiro" if digits and not info["enum"] else "fcTexto"
    if hi >= INF:
        note = (note + "; " if note else "") + "no maximum in the schema"
        hi = 0
    return fmt, lo, hi, note


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    schema = Schema(sys.argv[1])
    group = sys.argv[3] if len(sys.argv) == 4 else "TGrupo"
    node = schema.group(sys.argv[2])
    print("// Draft from %s, %s: review against the layout." % (os.path.basename(sys.argv[1]), sys.argv[2]))
    last = sys.argv[2].rstrip("/").split("/")[-1]
    print("inline constexpr TDescricaoCampo<%s> k%s[] = {" % (group, last[:1].upper() + last[1:]))
    for element, min_occurs, conditional in schema.particles(node):
        tag = element.get("name") or local(element.get("ref"))
        text = schema.documentation(element).replace('"', "'")
        if schema.complex_of(element) is not None and element.find(
                XS + "complexType/" + XS + "simpleContent") is None:
            print("    // group %s%s" % (tag, (": " + text) if text else ""))
            continue
        fmt, lo, hi, note = draft(schema.facets(element))
        occurs = 1 if min_occurs >= 1 else 0
        remarks = [n for n in (note, "in a choice or optional sequence" if conditional else "") if n]
        print('    {"%s", "", F::%s, %d, %d, %d, D::Formato, Membro<&%s::%s>(), "%s"},%s'
              % (tag, fmt, lo, hi, occurs, group, tag, text,
                 ("  // " + "; ".join(remarks)) if remarks else ""))
    print("};")


if __name__ == "__main__":
    main()
