"""The definitions of the NFS-e providers made from their rows alone, read
from documents/nfse/providers/provedores-definicoes.csv and written as C++
(the definitions and the header that declares them and their classes).

One row per class of forma "linhas" in provedores.csv, or per preset (a
classe starting with "@"). Columns:
  classe       the provider class (TVozuNFSeProvider...) or "@Preset"
  preset       "@Preset" whose cells the row starts from, or empty
  definicao    members of TDefinicaoProvedor
  geral, webservices, msgdados, assinar, schemas
               settings rows of TConfigGeral, TConfigWebServices,
               TConfigMsgDados, TConfigAssinar, TConfigSchemas
  cliente      members of TDefinicaoClienteSoap; a non-empty cell gives the
               definition its client (Operacoes)
  notas        what the system is and why a setting, for the reader alone

Cell grammar (blanks and line breaks between tokens are free):
  cell     := [item {";" item}]          settings cells may also be "@name"
  item     := Name "=" value             Name a member of the record
                                         (settings: Member or Member.Sub)
  value    := word | 'text' | "@"name ["+" list] | call | list | record
  call     := "@"name{"::"name} "(" [value {"," value}] ")"
  list     := "[" [value {"," value}] "]"
  record   := "{" [item {";" item}] "}"
  word     := letters, digits and . _ : / - (no blanks)
  'text'   := any text, '' for a quote
An enumeration member is its bare name (NoEnvelope, tmGerar); a switch is
true/false; "@name" is a named C++ constant of the headers the definitions
see. "@list+[records]" is that list with the rows of each record's Metodo
changed by the record's other members. In cliente, "Comum={...}" gives
members every operation record of the cell starts from. A setting's value is
its INI text; an enumeration's may be its member name. A row with a preset
replaces the preset's items of the same name, in their place, and appends
the rest; "Name=!" drops an item of the preset.
A call is a constexpr function of the headers the definitions see (in its
namespace when the name has one), a non-template one whose declaration
types its arguments and whose return type is the member's (or the record a
member points to); a cliente cell that is a call alone is the client the
function returns, no other cell may be one.
In definicao, "Inclui=Folder/Header.h" (no member) names the header of a
hand-written class of provedores.csv whose names the row uses: the
definitions read it and the generated header includes it, so whoever
included it for the class finds the class there too."""

import csv
import os
import re
import sys

PASTA = "documents/nfse/providers"
DEFINICOES = PASTA + "/provedores-definicoes.csv"
COLUNAS = ["classe", "preset", "definicao", "geral", "webservices", "msgdados", "assinar", "schemas", "cliente",
           "notas"]
CONFIGS = {"geral": "TConfigGeral", "webservices": "TConfigWebServices", "msgdados": "TConfigMsgDados",
           "assinar": "TConfigAssinar", "schemas": "TConfigSchemas"}
MEMBRO_CONFIG = {"geral": "Geral", "webservices": "WebServices", "msgdados": "MsgDados", "assinar": "Assinar",
                 "schemas": "Schemas"}
CABECALHOS = ["documents/nfse/VozuNFSeXConversao.h", "documents/nfse/VozuNFSeXParametros.h",
              "documents/nfse/VozuNFSeXWebserviceTabela.h", "documents/nfse/providers/VozuNFSeXProvider.h",
              "documents/nfse/VozuNFSeXUsernameToken.h", "documents/nfse/providers/VozuNFSeXProviderFamilias.h"]
PREFIXO = "TVozuNFSeProvider"
# The definicao item naming a hand-written class's header (no member).
INCLUI = "Inclui"


class Erro(Exception):
    pass


def sem_comentarios(texto):
    texto = re.sub(r"//[^\n]*", "", texto)
    return re.sub(r"/\*.*?\*/", "", texto, flags=re.S)


class Tipos:
    """The records and enumerations the cells name, read from the headers."""

    def __init__(self, raiz):
        self.raiz = raiz
        self.textos = {}
        self.enums = {}
        self.structs = {}
        for c in CABECALHOS:
            self.ler(c)

    def ler(self, caminho):
        if caminho in self.textos:
            return
        with open(os.path.join(self.raiz, caminho), encoding="utf-8") as f:
            texto = f.read()
        self.textos[caminho] = texto
        limpo = sem_comentarios(texto)
        for m in re.finditer(r"enum class (\w+)\s*:\s*\w+\s*\{([^}]*)\}", limpo):
            membros = [x.strip() for x in m.group(2).split(",") if x.strip()]
            if any("=" in x for x in membros):
                continue
            self.enums[m.group(1)] = membros
        for m in re.finditer(r"\bstruct (\w+)\s*\{", limpo):
            corpo = bloco(limpo, m.end())
            membros = []
            # Top-level declarations only.
            plano, nivel = [], 0
            for ch in corpo:
                if ch == "{":
                    nivel += 1
                elif ch == "}":
                    nivel -= 1
                    if nivel == 0:
                        plano.append(";")
                    continue
                if nivel == 0:
                    plano.append(ch)
            for decl in "".join(plano).split(";"):
                decl = " ".join(decl.split())
                if not decl or "(" in decl or decl.startswith(("static", "using", "friend")):
                    continue
                decl = decl.split("=")[0].strip()
                mm = re.fullmatch(r"(.+?)\s+(\w+(?:\s*,\s*\w+)*)", decl)
                if not mm:
                    continue
                tipo = mm.group(1).strip()
                for nome in mm.group(2).split(","):
                    membros.append((nome.strip(), tipo))
            self.structs.setdefault(m.group(1), membros)

    def enum(self, tipo):
        return self.enums.get(tipo.split("::")[-1])

    def funcao(self, nome):
        """(return type, [(parameter type, has a default)]) of a constexpr
        non-template function of that (qualified) name, or None."""
        partes = nome.split("::")
        for texto in self.textos.values():
            escopo = sem_comentarios(texto)
            for ns in partes[:-1]:
                m = re.search(r"\bnamespace\s+" + re.escape(ns) + r"\s*\{", escopo)
                escopo = bloco(escopo, m.end()) if m else None
                if escopo is None:
                    break
            if escopo is None:
                continue
            # Not what nested namespaces declare.
            while True:
                m = re.search(r"\bnamespace\s+\w+\s*\{", escopo)
                if not m:
                    break
                fim = m.end() + len(bloco(escopo, m.end())) + 1
                escopo = escopo[:m.start()] + escopo[fim:]
            m = re.search(r"(template\s*<[^;{}]*>\s*)?\bconstexpr\s+([\w:]+)\s+" + re.escape(partes[-1]) +
                          r"\s*\(([^)]*)\)", escopo)
            if not m or m.group(1):
                continue
            params = []
            for p in (x.strip() for x in m.group(3).split(",")):
                if not p:
                    continue
                decl = p.split("=")[0].strip()
                tipo = re.sub(r"\s*\w+$", "", decl).replace("&", "").strip()
                params.append((re.sub(r"^const\s+", "", tipo), "=" in p))
            return m.group(2), params
        return None

    def constante(self, nome):
        pad = re.compile(r"(constexpr|extern const)[^;(]*\b" + re.escape(nome) + r"\b\s*(\[|=|\{|;)")
        return any(pad.search(sem_comentarios(t)) for t in self.textos.values())


def bloco(texto, inicio):
    """The text up to the brace that closes the one opened before inicio."""
    nivel, i = 1, inicio
    while nivel and i < len(texto):
        nivel += {"{": 1, "}": -1}.get(texto[i], 0)
        i += 1
    return texto[inicio:i - 1]


# ---- cells ----

class Leitor:
    def __init__(self, texto):
        self.t = texto
        self.i = 0

    def branco(self):
        while self.i < len(self.t) and self.t[self.i].isspace():
            self.i += 1

    def fim(self):
        self.branco()
        return self.i >= len(self.t)

    def ver(self):
        self.branco()
        return self.t[self.i] if self.i < len(self.t) else ""

    def esperar(self, c):
        if self.ver() != c:
            raise Erro(f"{c!r} expected at {self.t[self.i:self.i + 20]!r}")
        self.i += 1

    def nome(self):
        self.branco()
        m = re.compile(r"[A-Za-z_][\w.]*").match(self.t, self.i)
        if not m:
            raise Erro(f"a name expected at {self.t[self.i:self.i + 20]!r}")
        self.i = m.end()
        return m.group(0)

    def itens(self, fecho=""):
        r = []
        while True:
            if self.ver() == fecho or (not fecho and self.fim()):
                return r
            n = self.nome()
            self.esperar("=")
            r.append((n, self.valor()))
            if self.ver() == ";":
                self.i += 1
            elif self.ver() != fecho and not (not fecho and self.fim()):
                raise Erro(f"';' expected after {n}")

    def valor(self):
        c = self.ver()
        if c == "'":
            self.i += 1
            s = []
            while True:
                if self.i >= len(self.t):
                    raise Erro("unterminated text")
                if self.t[self.i] == "'":
                    if self.t[self.i + 1:self.i + 2] == "'":
                        s.append("'")
                        self.i += 2
                        continue
                    self.i += 1
                    return ("texto", "".join(s))
                s.append(self.t[self.i])
                self.i += 1
        if c == "@":
            self.i += 1
            n = self.nome()
            while self.t.startswith("::", self.i):
                self.i += 2
                n += "::" + self.nome()
            if self.ver() == "(":
                self.i += 1
                args = []
                while self.ver() != ")":
                    if self.fim():
                        raise Erro(f"')' expected after the arguments of @{n}")
                    args.append(self.valor())
                    if self.ver() == ",":
                        self.i += 1
                    elif self.ver() != ")":
                        raise Erro(f"',' or ')' expected in the call of @{n}")
                self.i += 1
                return ("chamada", n, args)
            if "::" in n:
                raise Erro(f"@{n}: a name in a namespace is called, '(' expected")
            if self.ver() == "+":
                self.i += 1
                if self.ver() != "[":
                    raise Erro("a list expected after '+'")
                return ("constante", n, self.valor())
            return ("constante", n, None)
        if c == "[":
            self.i += 1
            r = []
            while self.ver() != "]":
                r.append(self.valor())
                if self.ver() == ",":
                    self.i += 1
                elif self.ver() != "]":
                    raise Erro("',' or ']' expected in a list")
            self.i += 1
            return ("lista", r)
        if c == "{":
            self.i += 1
            r = self.itens("}")
            self.esperar("}")
            return ("registro", r)
        if c == "!":
            self.i += 1
            return ("tirar",)
        self.branco()
        m = re.compile(r"[\w.:/\-]+").match(self.t, self.i)
        if not m:
            raise Erro(f"a value expected at {self.t[self.i:self.i + 20]!r}")
        self.i = m.end()
        return ("palavra", m.group(0))


def ler_celula(texto):
    l = Leitor(texto)
    if l.ver() == "@":
        v = l.valor()
        if not l.fim():
            raise Erro("nothing may follow a named set")
        return v
    return ("itens", l.itens())


def juntar(base, proprio):
    """The preset's items with the row's over them."""
    if base is None or base == ("itens", []):
        return proprio
    if proprio == ("itens", []):
        return base
    if base[0] != "itens" or proprio[0] != "itens":
        return proprio
    r = list(base[1])
    for n, v in proprio[1]:
        k = [i for i, (m, _) in enumerate(r) if m == n]
        if v == ("tirar",):
            if not k:
                raise Erro(f"{n}=! drops nothing of the preset")
            del r[k[0]]
        elif k:
            r[k[0]] = (n, v)
        else:
            r.append((n, v))
    return ("itens", r)


# ---- C++ ----

def literal(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Gerador:
    def __init__(self, tipos):
        self.tp = tipos
        self.decl = []  # constants before the definitions
        self.n = 0

    def novo(self, base):
        self.n += 1
        return f"{base}{self.n}"

    def texto(self, v, onde):
        if v[0] in ("texto", "palavra"):
            return literal(v[1])
        if v[0] == "constante" and v[2] is None:
            self.conferir_constante(v[1], onde)
            return v[1]
        raise Erro(f"{onde}: a text expected")

    def conferir_constante(self, nome, onde):
        if not self.tp.constante(nome):
            raise Erro(f"{onde}: @{nome} is no named constant the definitions see")

    def membro(self, tipo, v, onde):
        """A C++ initializer of a member of that declared type."""
        tipo = tipo.replace("const ", "const ").strip()
        if v[0] == "chamada":
            return self.chamada(tipo, v, onde)
        if tipo == "std::string_view":
            return self.texto(v, onde)
        if tipo == "bool":
            if v not in (("palavra", "true"), ("palavra", "false")):
                raise Erro(f"{onde}: true or false expected")
            return v[1]
        if tipo in ("int", "int32_t", "int16_t", "uint8_t"):
            if v[0] != "palavra" or not re.fullmatch(r"-?\d+", v[1]):
                raise Erro(f"{onde}: a whole number expected")
            return v[1]
        e = self.tp.enum(tipo)
        if e is not None:
            if v[0] != "palavra" or v[1] not in e:
                raise Erro(f"{onde}: {v[1] if len(v) > 1 else v!r} is not a member of {tipo}")
            return f"{tipo}::{v[1]}"
        m = re.fullmatch(r"std::optional<(.+)>", tipo)
        if m:
            return self.membro(m.group(1), v, onde)
        m = re.fullmatch(r"std::span<const (.+)>", tipo)
        if m:
            return self.lista(m.group(1), v, onde)
        m = re.fullmatch(r"const (\w+)\*", tipo)
        if m:
            if v[0] == "constante" and v[2] is None:
                self.conferir_constante(v[1], onde)
                return "&" + v[1]
            nome = self.novo("k" + m.group(1)[1:])
            self.decl.append(f"constexpr {m.group(1)} {nome}{self.registro(m.group(1), v, onde)};")
            return "&" + nome
        if tipo in self.tp.structs:
            return self.registro(tipo, v, onde)
        raise Erro(f"{onde}: no value of type {tipo} can be written")

    def chamada(self, tipo, v, onde):
        """A call of a constexpr function giving that type, or the record
        behind that pointer as a constant of its own."""
        _, nome, args = v
        f = self.tp.funcao(nome)
        if f is None:
            raise Erro(f"{onde}: @{nome} is no constexpr function the definitions see")
        devolve, params = f
        obrigatorios = sum(1 for _, padrao in params if not padrao)
        if not obrigatorios <= len(args) <= len(params):
            raise Erro(f"{onde}: @{nome} takes {obrigatorios} to {len(params)} arguments, not {len(args)}")
        expr = nome + "(" + ", ".join(self.membro(t, a, f"{onde} @{nome} argument {i + 1}")
                                      for i, ((t, _), a) in enumerate(zip(params, args))) + ")"
        if devolve == tipo:
            return expr
        m = re.fullmatch(r"const (\w+)\*", tipo)
        if m and m.group(1) == devolve:
            nome_c = self.novo("k" + devolve[1:])
            self.decl.append(f"constexpr {devolve} {nome_c} = {expr};")
            return "&" + nome_c
        raise Erro(f"{onde}: @{nome} gives a {devolve}, not a {tipo}")

    def registro(self, tipo, v, onde, comum=()):
        if v[0] != "registro":
            raise Erro(f"{onde}: a record {{...}} of {tipo} expected")
        campos = dict(self.tp.structs[tipo])
        itens = dict(comum)
        for n, x in v[1]:
            if n not in campos:
                raise Erro(f"{onde}: {tipo} has no member {n}")
            itens[n] = x
        partes = []
        for n, t in self.tp.structs[tipo]:
            if n in itens:
                partes.append(f".{n} = {self.membro(t, itens[n], f'{onde} {n}')}")
        return "{" + ", ".join(partes) + "}"

    def lista(self, tipo, v, onde, comum=()):
        if v[0] == "constante":
            self.conferir_constante(v[1], onde)
            if v[2] is None:
                return v[1]
            # The named rows with those of each record's Metodo changed.
            nome = self.novo("kLinhas")
            corpo = [f"constexpr auto {nome} = [] {{", f"  auto r = {v[1]};", f"  for ({tipo}& x : r) {{"]
            campos = dict(self.tp.structs[tipo])
            for reg in v[2][1]:
                if reg[0] != "registro":
                    raise Erro(f"{onde}: records expected after '+'")
                d = dict(reg[1])
                if "Metodo" in d:
                    conds = " || ".join("x.Metodo == " + self.membro(campos["Metodo"], m, onde)
                                        for m in (d["Metodo"][1] if d["Metodo"][0] == "lista" else [d["Metodo"]]))
                else:
                    conds = "true"
                corpo.append(f"    if ({conds}) {{")
                for n, x in reg[1]:
                    if n == "Metodo":
                        continue
                    if n not in campos:
                        raise Erro(f"{onde}: {tipo} has no member {n}")
                    corpo.append(f"      x.{n} = {self.membro(campos[n], x, f'{onde} {n}')};")
                corpo.append("    }")
            corpo += ["  }", "  return r;", "}();"]
            self.decl.append("\n".join(corpo))
            return nome
        if v[0] != "lista":
            raise Erro(f"{onde}: a list [...] expected")
        if tipo == "std::string_view":
            itens = [self.texto(x, onde) for x in v[1]]
        elif tipo in self.tp.structs:
            itens = [self.registro(tipo, x, onde, comum) for x in v[1]]
        else:
            itens = [self.membro(tipo, x, onde) for x in v[1]]
        if not itens:
            return "{}"
        nome = self.novo("kLinhas")
        self.decl.append(f"constexpr {tipo} {nome}[] = {{\n    " + ",\n    ".join(itens) + ",\n};")
        return nome

    def ajuste(self, grupo, caminho, valor, onde):
        """One settings row: the member's INI kind chosen from its type."""
        partes = caminho.split(".")
        membros = dict(self.tp.structs[grupo])
        if partes[0] not in membros:
            raise Erro(f"{onde}: {grupo} has no member {partes[0]}")
        tipo = membros[partes[0]]
        if len(partes) == 2:
            sub = dict(self.tp.structs.get(tipo, []))
            if partes[1] not in sub:
                raise Erro(f"{onde}: {tipo} has no member {partes[1]}")
            acesso = f"Aninhado<&{grupo}::{partes[0]}, &{tipo}::{partes[1]}>()"
            tipo = sub[partes[1]]
            if self.tp.enum(tipo) is not None:
                raise Erro(f"{onde}: an enumeration inside a member is not a setting")
        elif len(partes) == 1:
            acesso = f"Membro<&{grupo}::{partes[0]}>()"
        else:
            raise Erro(f"{onde}: {caminho} goes deeper than one member")
        if valor[0] not in ("texto", "palavra"):
            raise Erro(f"{onde}: a setting's value is its INI text")
        texto = valor[1]
        e = self.tp.enum(tipo)
        if tipo == "std::string":
            ini = "Texto"
        elif e is not None:
            ini = "Inteiro"
            acesso = f"pv::Ordinal<&{grupo}::{partes[0]}>()"
            if texto in e:
                texto = str(e.index(texto))
            elif not re.fullmatch(r"\d+", texto) or int(texto) >= len(e):
                raise Erro(f"{onde}: {texto!r} is not a member of {tipo}")
        elif tipo in ("bool", "int32_t", "int"):
            ini = "Inteiro"
            if not re.fullmatch(r"-?\d+", texto) or (tipo == "bool" and texto not in ("0", "1")):
                raise Erro(f"{onde}: {texto!r} is no value of a {tipo}")
        else:
            raise Erro(f"{onde}: {caminho} of type {tipo} is not a setting")
        return f"pv::Valor<{grupo}>(TI::{ini}, {acesso}, {literal(texto)})"

    def ajustes(self, coluna, celula, onde):
        grupo = CONFIGS[coluna]
        if celula[0] == "constante":
            self.conferir_constante(celula[1], onde)
            if celula[2] is not None:
                raise Erro(f"{onde}: a named set takes no changes")
            return "pv::" + celula[1] if not self.tp.constante(celula[1]) else self.prefixado(celula[1])
        if not celula[1]:
            return None
        linhas = [self.ajuste(grupo, n, v, f"{onde} {n}") for n, v in celula[1]]
        nome = self.novo("kLinhas")
        self.decl.append(f"constexpr TDescricaoCampo<{grupo}> {nome}[] = {{\n    " + ",\n    ".join(linhas) +
                         ",\n};")
        return nome

    def prefixado(self, nome):
        return ("pv::" if re.search(r"TLinhasAssinar " + re.escape(nome) + r"\b",
                                    self.tp.textos["documents/nfse/providers/VozuNFSeXProvider.h"]) else "") + nome

    def cliente(self, celula, onde):
        if celula[0] == "chamada":
            return self.membro("const TDefinicaoClienteSoap*", celula, onde)
        if not celula[1]:
            return None
        tipo = "TDefinicaoClienteSoap"
        campos = dict(self.tp.structs[tipo])
        itens = [(n, v) for n, v in celula[1] if n != "Comum"]
        comum = dict(celula[1]).get("Comum")
        if comum is not None:
            if comum[0] != "registro":
                raise Erro(f"{onde} Comum: a record of TOperacaoSoap expected")
            for n, _ in comum[1]:
                if n not in dict(self.tp.structs["TOperacaoSoap"]):
                    raise Erro(f"{onde} Comum: TOperacaoSoap has no member {n}")
        partes = []
        ordem = [n for n, _ in self.tp.structs[tipo]]
        for n, _ in itens:
            if n not in campos:
                raise Erro(f"{onde}: {tipo} has no member {n}")
        d = dict(itens)
        for n in ordem:
            if n not in d:
                continue
            t = campos[n]
            if comum is not None and t == "std::span<const TOperacaoSoap>" and d[n][0] == "lista":
                partes.append(f".{n} = {self.lista('TOperacaoSoap', d[n], f'{onde} {n}', comum[1])}")
            else:
                partes.append(f".{n} = {self.membro(t, d[n], f'{onde} {n}')}")
        nome = self.novo("kCliente")
        self.decl.append(f"constexpr {tipo} {nome}{{\n    " + ",\n    ".join(partes) + ",\n};")
        return "&" + nome

    def definicao(self, nome, celulas, onde):
        campos = dict(self.tp.structs["TDefinicaoProvedor"])
        partes = {}
        for col in CONFIGS:
            r = self.ajustes(col, celulas[col], f"{onde}:{col}")
            if r:
                partes[MEMBRO_CONFIG[col]] = r
        d = celulas["definicao"]
        if d[0] != "itens":
            raise Erro(f"{onde}:definicao: members expected")
        for n, v in d[1]:
            if n == INCLUI:
                continue
            if n not in campos or n in MEMBRO_CONFIG.values() or n == "Operacoes":
                raise Erro(f"{onde}:definicao: TDefinicaoProvedor has no member {n} to state here")
            partes[n] = self.membro(campos[n], v, f"{onde}:definicao {n}")
        c = celulas["cliente"]
        if c[0] not in ("itens", "chamada"):
            raise Erro(f"{onde}:cliente: members expected")
        r = self.cliente(c, f"{onde}:cliente")
        if r:
            partes["Operacoes"] = r
        corpo = [f".{n} = {partes[n]}" for n, _ in self.tp.structs["TDefinicaoProvedor"] if n in partes]
        return f"extern const TDefinicaoProvedor kDefinicao{nome}{{\n    " + ",\n    ".join(corpo) + ",\n};"


def ler_definicoes(raiz):
    """Rows by class and presets by name, their cells parsed and merged."""
    caminho = os.path.join(raiz, DEFINICOES)
    presets, linhas = {}, []
    with open(caminho, encoding="utf-8", newline="") as f:
        leitor = csv.reader(f)
        cab = next(leitor, None)
        if cab != COLUNAS:
            raise Erro(f"{DEFINICOES}: columns {cab}, expected {','.join(COLUNAS)}")
        while True:
            inicio = leitor.line_num + 1
            try:
                r = next(leitor)
            except StopIteration:
                break
            if len(r) != len(COLUNAS):
                raise Erro(f"{DEFINICOES}:{inicio}: {len(r)} cells, expected {len(COLUNAS)}")
            r = dict(zip(COLUNAS, r))
            celulas = {}
            for col in COLUNAS[2:-1]:
                try:
                    celulas[col] = ler_celula(r[col])
                except Erro as e:
                    raise Erro(f"{DEFINICOES}:{inicio}:{col}: {e}") from None
                if celulas[col][0] == "constante" and col not in CONFIGS:
                    raise Erro(f"{DEFINICOES}:{inicio}:{col}: members expected, not a named set")
                if celulas[col][0] == "chamada" and col != "cliente":
                    raise Erro(f"{DEFINICOES}:{inicio}:{col}: only a cliente cell may be a call alone")
            if r["preset"]:
                if r["preset"] not in presets:
                    raise Erro(f"{DEFINICOES}:{inicio}:preset: {r['preset']} is no preset of an earlier row")
                base = presets[r["preset"]]
                for col in celulas:
                    try:
                        celulas[col] = juntar(base[col], celulas[col])
                    except Erro as e:
                        raise Erro(f"{DEFINICOES}:{inicio}:{col}: {e}") from None
            classe = r["classe"]
            if classe.startswith("@"):
                if not re.fullmatch(r"@\w+", classe) or classe in presets:
                    raise Erro(f"{DEFINICOES}:{inicio}:classe: {classe!r} is no new preset name")
                presets[classe] = celulas
            else:
                if not re.fullmatch(PREFIXO + r"\w+", classe):
                    raise Erro(f"{DEFINICOES}:{inicio}:classe: {classe!r} is not a provider class name")
                if any(c == classe for c, _, _ in linhas):
                    raise Erro(f"{DEFINICOES}:{inicio}:classe: {classe} appears twice")
                linhas.append((classe, celulas, inicio))
    return linhas


def gerar(raiz, linhas_csv, formas, bases, familias):
    """The definitions' source and header, from the rows and provedores.csv."""
    tipos = Tipos(raiz)
    definicoes = ler_definicoes(raiz)
    geradas = {c for c, (forma, _) in formas.items() if forma == "linhas"}
    nomes = [c for c, _, _ in definicoes]
    for c, _, n in definicoes:
        if c not in geradas:
            raise Erro(f"{DEFINICOES}:{n}:classe: {c} is no class of forma linhas in provedores.csv")
    for c in sorted(geradas - set(nomes)):
        raise Erro(f"{DEFINICOES}: {c} (forma linhas) has no row")
    # Each class after its base.
    ordem = [c for c in dict.fromkeys(l[3] for l in linhas_csv) if c in geradas]
    feitas, em_ordem = set(), []
    while len(em_ordem) < len(ordem):
        for c in ordem:
            if c not in feitas and (bases[c] not in geradas or bases[c] in feitas):
                feitas.add(c)
                em_ordem.append(c)
    cabecalhos = set()
    for c in em_ordem:
        b = bases[c]
        while b in geradas:
            b = bases[b]
        if b not in familias:
            cabecalhos.add(PASTA + "/" + formas[b][1])
    # The headers of hand-written classes that rows name (definicao Inclui=...).
    declarados = {cab for forma, cab in formas.values() if forma == "classe" and cab}
    for c, cel, n in definicoes:
        for nome, v in cel["definicao"][1] if cel["definicao"][0] == "itens" else []:
            if nome != INCLUI:
                continue
            if v[0] not in ("texto", "palavra") or v[1] not in declarados:
                raise Erro(f"{DEFINICOES}:{n}:definicao {INCLUI}: {v[1] if len(v) > 1 else v!r} is no header of a "
                           "class of forma classe in provedores.csv")
            cabecalhos.add(PASTA + "/" + v[1])
    for cab in cabecalhos:
        tipos.ler(cab)

    por_classe = {c: (cel, n) for c, cel, n in definicoes}
    g = Gerador(tipos)
    corpos = []
    for c in em_ordem:
        cel, n = por_classe[c]
        try:
            corpos.append(g.definicao(c[len(PREFIXO):], cel, f"{DEFINICOES}:{n}"))
        except Erro as e:
            raise Erro(str(e)) from None
        g.decl.append("")

    h = ["#pragma once", "// Generated by scripts/gera-provedores-nfse.py from " + DEFINICOES + "; do not edit.",
         "// The providers made from their rows alone: their definitions and classes.", "",
         '#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"']
    h += [f'#include "{x}"' for x in sorted(cabecalhos)]
    h += ["", "namespace vero::documents::nfse {", ""]
    for c in em_ordem:
        nome = c[len(PREFIXO):]
        h.append(f"extern const TDefinicaoProvedor kDefinicao{nome};")
        h.append(f"using {c} = TVozuNFSeProviderDefinido<{bases[c]}, kDefinicao{nome}>;")
    h += ["", "}  // namespace vero::documents::nfse", ""]

    s = ["// Generated by scripts/gera-provedores-nfse.py from " + DEFINICOES + "; do not edit.", "",
         '#include "documents/nfse/providers/DefinicoesNFSe.h"', "", '#include "documents/core/xml/DescricaoCampoIni.h"', "",
         "namespace vero::documents::nfse {", "", "namespace {", "", "namespace pv = provedor;",
         "using TI = TTipoIni;", ""]
    s += g.decl
    s += ["}  // namespace", ""]
    for corpo in corpos:
        s += [corpo, ""]
    s += ["}  // namespace vero::documents::nfse", ""]
    return "\n".join(s), "\n".join(h)
