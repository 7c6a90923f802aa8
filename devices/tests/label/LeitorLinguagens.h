/*
 * Each validator cuts a job into lines with Linhas and tests each one, where the language has
 * comma-separated parameters by splitting them with Parametros and then asking Numero and Citado.
 * A bad line adds "message: line" to the result and the scan goes on, so one call reports the
 * faults of the whole job. EPL2 and TSPL jobs are cut at LF and their lines judged one by one.
 * PPLA jobs are cut at CR, and whether a label is open is carried from line to line.
 */
#pragma once
// A small reader of EPL2, TSPL and PPLA jobs, written from the languages'
// public references: it splits a job into commands and checks each one's
// name, parameter count, numeric ranges and quoting. Empty means valid.

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace vero::devices::test {

// Parameters at commas, a quoted parameter kept whole (EPL2 escapes \" and
// \\, TSPL writes \["] for a quote). Answers false on an unclosed quote.
inline bool Parametros(const std::string& s, bool tspl, std::vector<std::string>& out) {
  out.clear();
  // Quotes and escapes stay in the parameter so that Citado can check them later. The last piece
  // is pushed even when empty: an empty string gives one empty parameter, and "1,2," gives three.
  std::string atual;
  bool aspas = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (aspas) {
      // The character after an EPL2 backslash is taken along unseen, so the \" in "a\"b" does not
      // close the quote and a comma after it stays inside the parameter.
      if (!tspl && c == '\\' && i + 1 < s.size()) { atual += c; atual += s[++i]; continue; }
      // The quote inside the four-character TSPL escape must not close the parameter. Adding 3
      // plus the loop's own step passes all four.
      if (tspl && s.compare(i, 4, "\\[\"]") == 0) { atual += "\\[\"]"; i += 3; continue; }
      if (c == '"') aspas = false;
      atual += c;
    } else if (c == '"') {
      aspas = true;
      atual += c;
    } else if (c == ',') {
      out.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  out.push_back(atual);
  return !aspas;
}

// Digits only: an empty text, a sign, a space or a decimal point makes it false. Leading zeros are
// fine, so the fixed-width PPLA field "0050" counts as 50. Both limits are included.
inline bool Numero(const std::string& s, long lo, long hi) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(uint8_t(c))) return false;
  const long v = std::stol(s);
  return v >= lo && v <= hi;
}

// The length test keeps a single quote character from counting as both the opening and the closing
// one.
inline bool Citado(const std::string& s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

inline std::vector<std::string> Linhas(const std::string& job, char fim) {
  std::vector<std::string> r;
  std::string l;
  for (char c : job) {
    if (c == fim) { r.push_back(l); l.clear(); } else l += c;
  }
  // A last line without its terminator is kept but marked, which spoils its parameters: "P1" at
  // the end of a job becomes "1<sem fim de linha>", which is no number.
  if (!l.empty()) r.push_back(l + "<sem fim de linha>");
  return r;
}

inline std::string ValidarEPL2(const std::string& job) {
  std::string erros;
  for (const std::string& l : Linhas(job, '\n')) {
    std::vector<std::string> p;
    auto erro = [&](const std::string& m) { erros += m + ": " + l + "\n"; };
    // These commands take no parameters and must match the whole line, so "N1" falls through to
    // the switch and is reported as unknown.
    if (l == "N" || l == "O" || l == "OC" || l == "ZT" || l == "ZB" || l == "JF" || l == "JB") continue;
    if (l.size() < 2) { erro("comando desconhecido"); continue; }
    // LO and the G commands have two-letter names, the others one. An L without O keeps its second
    // letter in the first parameter, where Numero then rejects it.
    const std::string d = l.substr(l[0] == 'L' && l[1] == 'O' ? 2 : l[0] == 'G' ? 2 : 1);
    if (!Parametros(d, false, p)) { erro("aspas abertas"); continue; }
    switch (l[0]) {
      case 'R': if (p.size() != 2 || !Numero(p[0], 0, 9999) || !Numero(p[1], 0, 9999)) erro("R"); break;
      case 'D': if (p.size() != 1 || !Numero(p[0], 0, 15)) erro("D"); break;
      case 'S': if (p.size() != 1 || !Numero(p[0], 0, 6)) erro("S"); break;
      case 'P': if (p.size() != 1 || !Numero(p[0], 1, 65535)) erro("P"); break;
      case 'I': if (p.size() != 3) erro("I"); break;
      case 'A':
        if (p.size() != 8 || !Numero(p[0], 0, 9999) || !Numero(p[1], 0, 9999) || !Numero(p[2], 0, 3) ||
            !Numero(p[3], 1, 5) || !Numero(p[4], 1, 6) || !Numero(p[5], 1, 9) || (p[6] != "N" && p[6] != "R") ||
            !Citado(p[7]))
          erro("A");
        break;
      case 'B':
        if (p.size() != 9 || !Numero(p[0], 0, 9999) || !Numero(p[1], 0, 9999) || !Numero(p[2], 0, 3) ||
            !Numero(p[4], 1, 10) || !Numero(p[5], 2, 30) || !Numero(p[6], 1, 9999) || (p[7] != "B" && p[7] != "N") ||
            !Citado(p[8]))
          erro("B");
        break;
      case 'L': if (p.size() != 4) erro("LO"); else for (auto& v : p) if (!Numero(v, 0, 9999)) erro("LO"); break;
      case 'X': if (p.size() != 5) erro("X"); else for (auto& v : p) if (!Numero(v, 0, 9999)) erro("X"); break;
      case 'G': if (p.size() != 3 || !Citado(p[2])) erro("GG"); break;
      // The number of options may vary, so only a minimum count, the Q type and the quoted data at
      // the end are required.
      case 'b': if (p.size() < 7 || p[2] != "Q" || !Citado(p.back())) erro("b"); break;
      default: erro("comando desconhecido");
    }
  }
  return erros;
}

inline std::string ValidarTSPL(const std::string& job) {
  static const std::map<std::string, std::size_t> kContagem = {
      {"TEXT", 7}, {"BARCODE", 9}, {"BAR", 4}, {"BOX", 5}, {"PUTPCX", 3}, {"QRCODE", 7}, {"REVERSE", 4},
      {"PRINT", 1}, {"DENSITY", 1}, {"SPEED", 1}, {"DIRECTION", 1}, {"SHIFT", 1}, {"CODEPAGE", 1}};
  std::string erros;
  for (const std::string& l : Linhas(job, '\n')) {
    auto erro = [&](const std::string& m) { erros += m + ": " + l + "\n"; };
    // Compared whole before the split at the space; otherwise "SET CUTTER OFF" would be looked up
    // under the name SET, which the table does not have.
    if (l == "CLS" || l == "SET CUTTER OFF" || l == "SET CUTTER BATCH" || l == "SET BACK ON" || l == "SET BACK OFF")
      continue;
    const auto sp = l.find(' ');
    if (sp == std::string::npos) { erro("sem parametros"); continue; }
    const std::string nome = l.substr(0, sp);
    const auto it = kContagem.find(nome);
    if (it == kContagem.end()) { erro("comando desconhecido"); continue; }
    std::vector<std::string> p;
    if (!Parametros(l.substr(sp + 1), true, p)) { erro("aspas abertas"); continue; }
    // Has to come before the checks below, which index p directly, up to p[8] for BARCODE.
    if (p.size() != it->second) { erro("numero de parametros"); continue; }
    if (nome == "TEXT" && (!Citado(p[2]) || !Citado(p[6]) || !Numero(p[4], 1, 10) || !Numero(p[5], 1, 10)))
      erro("TEXT");
    if (nome == "BARCODE" && (!Citado(p[2]) || !Citado(p[8]) || !Numero(p[4], 0, 3)))
      erro("BARCODE");
    if (nome == "QRCODE" && (p[2] != "L" && p[2] != "M" && p[2] != "Q" && p[2] != "H")) erro("QRCODE nivel");
    if (nome == "PRINT" && !Numero(p[0], 1, 65535)) erro("PRINT");
    if (nome == "BOX" || nome == "BAR")
      for (auto& v : p)
        if (!Numero(v, 0, 99999)) erro(nome);
  }
  return erros;
}

// PPLA: STX system commands, label formatting commands, fixed-width records.
inline std::string ValidarPPLA(const std::string& job) {
  std::string erros;
  // Set by STX L and cleared by E. Records and formatting commands count only while it is true,
  // and a job that ends with it still true is reported at the end.
  bool emEtiqueta = false;
  for (const std::string& l : Linhas(job, '\r')) {
    auto erro = [&](const std::string& m) { erros += m + ": " + l + "\n"; };
    if (l.empty()) { erro("linha vazia"); continue; }
    if (l[0] == '\x02') {
      const std::string c = l.substr(1);
      if (c == "L") emEtiqueta = true;
      else if (!(c == "Q" || c == "m" || c == "n" || c == "V0" || c == "V1" || c.rfind("KI<", 0) == 0 ||
                 (c.size() == 4 && c[0] == 'f' && Numero(c.substr(1), 0, 999))))
        erro("comando de sistema");
      continue;
    }
    if (l == "E") { emEtiqueta = false; continue; }
    if (!emEtiqueta) { erro("fora da etiqueta"); continue; }
    if (l == "D11" || l == "A1" || l == "A5" || (l.size() == 3 && l[0] == 'H' && Numero(l.substr(1), 1, 20)) ||
        (l.size() == 2 && l[0] == 'P' && l[1] >= 'A' && l[1] <= 'D') ||
        (l.size() == 5 && l[0] == 'Q' && Numero(l.substr(1), 1, 9999)))
      continue;
    // Tested ahead of the general record because its row and column sit two places further on: in
    // "1W1D4400001000050" they are "0100" and "0050". The length test asks for at least one
    // character of data after them.
    if (l.size() > 17 && l.compare(0, 4, "1W1D") == 0) {
      if (!Numero(l.substr(9, 4), 0, 9999) || !Numero(l.substr(13, 4), 0, 9999)) erro("QR");
      continue;
    }
    // Record: rotation, font, two multipliers, three digits, row, column.
    if (l.size() < 15 || l[0] < '1' || l[0] > '4' || !std::isalnum(uint8_t(l[1])) ||
        !std::isalnum(uint8_t(l[2])) || !std::isalnum(uint8_t(l[3])) ||
        !(Numero(l.substr(4, 3), 0, 999) || l.substr(4, 3) == "000") || !Numero(l.substr(7, 4), 0, 9999) ||
        !Numero(l.substr(11, 4), 0, 9999))
      erro("registro");
  }
  if (emEtiqueta) erros += "etiqueta sem E\n";
  return erros;
}

}  // namespace vero::devices::test
