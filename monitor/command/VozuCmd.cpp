#include "monitor/command/VozuCmd.h"

#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

using vero::rtl::Copy;
using vero::rtl::Exception;
using vero::rtl::Pos;
using vero::rtl::Trim;

namespace {

// The names of kObjetosPermitidos, unquoted, in its order.
const std::vector<std::string>& NomesPermitidos() {
  static const std::vector<std::string> nomes = [] {
    std::vector<std::string> r;
    std::string_view texto = kObjetosPermitidos;
    while (!texto.empty()) {
      size_t fim = texto.find(',');
      std::string_view item = texto.substr(0, fim);
      if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
      r.emplace_back(item);
      texto = fim == std::string_view::npos ? std::string_view{} : texto.substr(fim + 1);
    }
    return r;
  }();
  return nomes;
}

int Tamanho(const std::string& s) { return static_cast<int>(s.size()); }

// First character at or after the 1-based position that is no blank or
// control character; empty when there is none.
std::string ProximoVisivel(const std::string& s, int posicao) {
  for (int i = posicao; i <= Tamanho(s); ++i) {
    if (static_cast<unsigned char>(s[i - 1]) >= 33) return std::string(1, s[i - 1]);
  }
  return {};
}

}  // namespace

bool ObjetoPermitido(std::string_view objeto) {
  // A whole-name comparison: searching the quoted name inside the permitted
  // text would also accept a name such as ECF","CHQ.
  for (const std::string& nome : NomesPermitidos()) {
    if (nome == objeto) return true;
  }
  return false;
}

std::string TVozuCmd::Params(int index) const {
  if (index < 0 || index >= fpParams.Count()) return {};
  return fpParams[index];
}

void TVozuCmd::SetComando(const std::string& line) {
  fpMetodo.clear();
  fpObjeto.clear();
  fpResposta.clear();
  fpParams.Clear();
  // Swapped in: assigning (or moving a short string) into the old buffer
  // would keep the size of the largest command ever run.
  std::string(line).swap(fpComando);

  std::string l = line;
  int p = Pos(".", l);
  if (p == 0) throw Exception("Objeto nao definido");

  fpObjeto = vero::rtl::UpperCase(Trim(Copy(l, 1, p - 1)));
  if (!ObjetoPermitido(fpObjeto)) {
    throw Exception("Objeto inválido: " + fpObjeto + "\r\n Permitidos: " + std::string(kObjetosPermitidos));
  }

  l = Copy(l, p + 1);
  p = Pos("(", l);
  if (p == 0) {
    // "Porta := COM2" is read as "SetPorta(COM2)".
    int q = Pos(":=", l);
    if (q > 0) {
      l = "Set" + Trim(Copy(l, 1, q - 1)) + "(" + Trim(Copy(l, q + 2)) + ")";
      p = Pos("(", l);
    } else {
      p = Tamanho(l) + 1;
    }
  }

  fpMetodo = vero::rtl::LowerCase(Trim(Copy(l, 1, p - 1)));
  if (fpMetodo.empty()) throw Exception("Metodo não informado");

  LerParametros(Copy(l, p + 1));
}

void TVozuCmd::LerParametros(std::string l) {
  while (!l.empty()) {
    int a = Pos("\"", l);
    int s = Pos(",", l);
    if (s == 0) s = Pos(")", l);
    if (s == 0) s = Tamanho(l) + 1;

    std::string parametro;
    if (a > 0 && a < s) {
      // Quoted: a quote followed (past blanks) by another quote is an escaped
      // quote; the parameter ends at the first quote followed by a comma, a
      // closing parenthesis or the end of the line.
      int e = a;
      std::string n = " ";
      while (!n.empty() && n != "," && n != ")") {
        if (n == "\"") ++e;
        int proxima = Pos("\"", l, e + 1);
        if (proxima == 0) throw Exception("Parametro Inválido. String não terminada");
        e = proxima;
        n = ProximoVisivel(l, e + 1);
      }
      parametro = Copy(l, a + 1, e - a - 1);
      s = Pos(",", l, e + 1);
      if (s == 0) s = Tamanho(l) + 1;
    } else {
      // As written: the blanks after a comma belong to the next parameter.
      parametro = Copy(l, 1, s - 1);
    }

    fpParams.Add(vero::rtl::StringReplace(parametro, "\"\"", "\"", vero::rtl::ReplaceFlag::ReplaceAll));
    l = Copy(l, s + 1);
  }
}

}  // namespace vero::monitor
