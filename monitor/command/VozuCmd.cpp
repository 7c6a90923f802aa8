#include "monitor/command/VozuCmd.h"

#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"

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

// First character at or after the position that is no blank or control
// character; '\0' when there is none.
char ProximoVisivel(const std::string& s, size_t posicao) {
  for (size_t i = posicao; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) >= 33) return s[i];
  }
  return '\0';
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
    throw Exception("Objeto inválido: " + vero::rtl::TrechoEntrada(fpObjeto) + "\r\n Permitidos: " +
                    std::string(kObjetosPermitidos));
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
  // Positions are searched forward only, each character kind from where
  // its last search stopped: cutting the rest off after every parameter and
  // searching it again from its start took time growing with the square of
  // the line (minutes for a line of commas).
  struct Busca {
    const std::string& texto;
    char c;
    bool buscado = false;
    size_t achado = 0;
    size_t Proximo(size_t de) {
      if (!buscado || achado < de) {
        achado = texto.find(c, de);
        buscado = true;
      }
      return achado;
    }
  };
  Busca aspas{l, '"'};
  Busca virgula{l, ','};
  Busca fecha{l, ')'};
  constexpr size_t npos = std::string::npos;

  size_t inicio = 0;
  while (inicio < l.size()) {
    const size_t a = aspas.Proximo(inicio);
    size_t s = virgula.Proximo(inicio);
    if (s == npos) s = fecha.Proximo(inicio);
    if (s == npos) s = l.size();

    std::string parametro;
    if (a != npos && a < s) {
      // Quoted: a quote followed (past blanks) by another quote is an escaped
      // quote; the parameter ends at the first quote followed by a comma, a
      // closing parenthesis or the end of the line.
      size_t e = a;
      char n = ' ';
      while (n != '\0' && n != ',' && n != ')') {
        if (n == '"') ++e;
        const size_t proxima = aspas.Proximo(e + 1);
        if (proxima == npos) throw Exception("Parametro Inválido. String não terminada");
        e = proxima;
        n = ProximoVisivel(l, e + 1);
      }
      parametro = l.substr(a + 1, e - a - 1);
      s = virgula.Proximo(e + 1);
      if (s == npos) s = l.size();
    } else {
      // As written: the blanks after a comma belong to the next parameter.
      parametro = l.substr(inicio, s - inicio);
    }

    fpParams.Add(vero::rtl::StringReplace(parametro, "\"\"", "\"", vero::rtl::ReplaceFlag::ReplaceAll));
    inicio = s + 1;
  }
}

}  // namespace vero::monitor
