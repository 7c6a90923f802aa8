#pragma once
// What the black-box boleto tests do alike: a command and its answer, the
// printed PDF read back, check digits, the typed line from a barcode,
// fixed-width record fields, a file's CR LF records and a CNAB 240
// settlement return made from a remittance.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {

// The answer, or "(sem resposta)" when none comes in two minutes.
inline std::string Pedir(Cliente& c, const std::string& comando) {
  c.Comando(comando);
  return c.Resposta(120000ms).value_or("(sem resposta)");
}

// The PDF's text as pdftotext reads it, each run of blanks one space.
inline std::string TextoDoPDF(vero::testsupport::TToolSandbox& box, const std::string& pdf) {
  return std::regex_replace(box.Run("pdftotext '" + pdf + "' -").output, std::regex("[ \t\r\n]+"), " ");
}

// What zbarimg reads on the first page drawn at 300 dpi.
inline std::string BarrasDoPDF(vero::testsupport::TToolSandbox& box, const std::string& pdf) {
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  return box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output;
}

// Weights 2 to the last weight from the right, summed, modulo 11.
inline int Resto11(const std::string& s, int ultimoPeso) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == ultimoPeso ? 2 : peso + 1;
  }
  return soma % 11;
}

inline int Modulo10(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

inline std::string Linha(const std::string& barras) {
  auto campo = [](const std::string& s) {
    const std::string d = s + std::to_string(Modulo10(s));
    return d.substr(0, 5) + "." + d.substr(5);
  };
  return campo(barras.substr(0, 4) + barras.substr(19, 5)) + " " + campo(barras.substr(24, 10)) + " " +
         campo(barras.substr(34, 10)) + " " + barras.substr(4, 1) + " " + barras.substr(5, 14);
}

inline void Por(std::string& linha, int de, const std::string& texto) {
  linha.replace(static_cast<size_t>(de - 1), texto.size(), texto);
}

inline std::string Pos(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
}

inline std::vector<std::string> Registros(const std::string& arquivo, size_t largura) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    EXPECT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    if (fim == std::string::npos) break;
    linhas.push_back(arquivo.substr(p, fim - p));
    EXPECT_EQ(linhas.back().size(), largura) << "linha " << linhas.size();
    p = fim + 2;
  }
  return linhas;
}

inline std::string Sequencia(int n) {
  const std::string texto = std::to_string(n);
  return std::string(5 - texto.size(), '0') + texto;
}

// A CNAB 240 return: the headers as sent (the file's return code), a
// segment T and U for each segment P, the trailers.
inline std::string Retorno240(const std::vector<std::string>& r) {
  std::string texto;
  int sequencia = 0;
  for (const std::string& l : r) {
    const std::string tipo = Pos(l, 8, 8);
    if (tipo == "0") {
      std::string h = l;
      Por(h, 143, "2");
      texto += h + "\r\n";
    } else if (tipo == "3" && Pos(l, 14, 14) == "P") {
      std::string t(240, ' '), u(240, ' ');
      Por(t, 1, Pos(l, 1, 8) + Sequencia(++sequencia));
      Por(t, 14, "T 06");
      Por(t, 18, Pos(l, 18, 58));
      Por(t, 59, Pos(l, 63, 77));
      Por(t, 74, Pos(l, 78, 100));
      Por(t, 106, Pos(l, 196, 220));
      Por(t, 199, std::string(15, '0'));
      Por(u, 1, Pos(l, 1, 8) + Sequencia(++sequencia));
      Por(u, 14, "U 06");
      Por(u, 18, std::string(60, '0'));
      Por(u, 78, Pos(l, 86, 100) + Pos(l, 86, 100) + std::string(30, '0'));
      Por(u, 138, "21032026" "22032026");
      texto += t + "\r\n" + u + "\r\n";
    } else if (tipo == "1" || tipo == "5" || tipo == "9") {
      texto += l + "\r\n";
    }
  }
  return texto;
}

}  // namespace vero::monitor::caixapreta
