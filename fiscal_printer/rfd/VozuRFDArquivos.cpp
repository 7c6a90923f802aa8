#include "fiscal_printer/rfd/VozuRFDArquivos.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::fiscal_printer {

void GravarArquivoRFD(const std::string& AArquivo, std::string_view AConteudo) {
  vero::rtl::ReplaceFile(AArquivo, std::string(AConteudo));
}

void AcrescentarArquivoRFD(const std::string& AArquivo, std::string_view ATexto) {
  std::string conteudo;
  if (vero::rtl::FileExists(AArquivo)) conteudo = vero::foundation::CarregarArquivo(AArquivo);
  conteudo += ATexto;
  GravarArquivoRFD(AArquivo, conteudo);
}

std::vector<std::string> LinhasDoTexto(std::string_view ATexto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < ATexto.size()) {
    size_t fim = ATexto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = ATexto.size();
    std::string_view linha = ATexto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    linhas.emplace_back(linha);
    inicio = fim + 1;
  }
  return linhas;
}

}  // namespace vero::fiscal_printer
