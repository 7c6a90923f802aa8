#pragma once
// The boleto PDFs as outside tools read them: pdfinfo for pages and sizes,
// qpdf for structure and passwords, pdftotext for the printed texts, and
// pdftoppm with zbarimg for the barcodes and QR codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {

class TJuizPDF {
 public:
  // The file is read from where the printer wrote it.
  TJuizPDF(const vero::testsupport::TToolSandbox& caixa, std::string arquivo, std::string senha = "")
      : fCaixa(caixa), fArquivo(std::move(arquivo)), fSenha(std::move(senha)) {}

  ::testing::AssertionResult Integro() const {
    const std::string senha = fSenha.empty() ? "" : " --password='" + fSenha + "'";
    auto r = fCaixa.Run("qpdf --check" + senha + " '" + fArquivo + "' 2>&1");
    if (r.exitCode != 0 || r.output.find("No syntax or stream encoding errors found") == std::string::npos)
      return ::testing::AssertionFailure() << "qpdf --check: " << r.output;
    return ::testing::AssertionSuccess();
  }

  std::string Info() const { return fCaixa.Must("pdfinfo" + OpcaoSenha("-upw") + " '" + fArquivo + "'"); }

  int Paginas() const {
    std::smatch m;
    const std::string info = Info();
    if (!std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) return -1;
    return std::stoi(m[1].str());
  }

  // Width and height of the first page, in millimetres.
  std::pair<double, double> TamanhoPagina() const {
    std::smatch m;
    const std::string info = Info();
    if (!std::regex_search(info, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"))) return {0, 0};
    return {std::stod(m[1].str()) * 25.4 / 72, std::stod(m[2].str()) * 25.4 / 72};
  }

  // The text of one page (0: all), in reading layout.
  std::string Texto(int pagina = 0) const {
    const std::string paginas =
        pagina > 0 ? " -f " + std::to_string(pagina) + " -l " + std::to_string(pagina) : std::string();
    return fCaixa.Must("pdftotext -layout" + OpcaoSenha("-upw") + paginas + " '" + fArquivo + "' -");
  }

  // Every symbol zbarimg reads on the page, as "I2/5:digits" or
  // "QR-Code:text", in the order it reports them.
  std::vector<std::string> Simbolos(int pagina) const {
    fCaixa.Must("rm -f pg.png; pdftoppm -r 300 -png -singlefile" + OpcaoSenha("-upw") + " -f " +
                std::to_string(pagina) + " -l " + std::to_string(pagina) + " '" + fArquivo + "' pg");
    std::istringstream saida(fCaixa.Run("zbarimg --nodbus -q pg.png").output);
    std::vector<std::string> simbolos;
    for (std::string linha; std::getline(saida, linha);)
      if (!linha.empty()) simbolos.push_back(linha);
    std::sort(simbolos.begin(), simbolos.end());
    return simbolos;
  }

 private:
  std::string OpcaoSenha(const char* opcao) const {
    return fSenha.empty() ? std::string() : " " + std::string(opcao) + " '" + fSenha + "'";
  }

  const vero::testsupport::TToolSandbox& fCaixa;
  std::string fArquivo, fSenha;
};

inline bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

}  // namespace vero::boleto::teste
