#include "monitor/app/VeroRevaruzUtil.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/ValorCifrado.h"

#ifndef VERO_VERSAO
#define VERO_VERSAO "0.0.0"
#endif

namespace vero::monitor {

std::string LerChaveCifrada(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                            std::string_view chaveCifra) {
  return LerValorCifrado(ini, secao, chave, chaveCifra);
}

void GravarChaveCifrada(vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                        std::string_view valor, std::string_view chaveCifra) {
  GravarValorCifrado(ini, secao, chave, valor, chaveCifra);
}

std::string CaminhoCompleto(std::string_view nome) { return PathPrograma(nome); }

std::string VersaoArquivoExe() { return VERO_VERSAO; }

std::string DescreverBytes(std::string_view texto) {
  std::string resultado;
  for (unsigned char c : texto) {
    bool proprio = c == 32 || c == 33 || (c >= 35 && c <= 38) || (c >= 40 && c <= 95) || (c >= 97 && c <= 126);
    if (proprio) {
      resultado.push_back(static_cast<char>(c));
    } else {
      resultado.push_back('#');
      resultado += std::to_string(c);
    }
    resultado.push_back(' ');
  }
  return resultado;
}

std::string ConverteEscapesHex(std::string texto) {
  for (size_t p = texto.find("\\x"); p != std::string::npos; p = texto.find("\\x")) {
    std::string digitos = texto.substr(p + 2, 2);
    int codigo = vero::rtl::StrToInt("$" + digitos);
    texto = vero::rtl::StringReplace(texto, "\\x" + digitos, std::string(1, static_cast<char>(codigo)),
                                     vero::rtl::ReplaceFlag::ReplaceAll);
  }
  return texto;
}

std::unique_ptr<vero::rtl::TMemIniFile> CarregarIniDeTexto(std::string_view valor) {
  auto ini = std::make_unique<vero::rtl::TMemIniFile>();
  try {
    vero::rtl::TStringList linhas;
    if (valor.find('\n') == std::string_view::npos && vero::foundation::FilesExists(valor)) {
      linhas.LoadFromFile(std::string(valor));
    } else {
      linhas.SetText(ConverteEscapesHex(std::string(valor)));
    }
    ini->SetStrings(linhas);
  } catch (const std::exception& e) {
    throw vero::rtl::Exception(std::string("Erro ao carregar arquivo") + "\r\n" + e.what());
  }
  return ini;
}

bool ArquivoMaisAntigo(std::string_view arquivo) {
  if (!vero::rtl::FileExists(arquivo)) return false;
  std::string gemeo = vero::foundation::ApplicationPath() + vero::rtl::ExtractFileName(arquivo);
  if (!vero::rtl::FileExists(gemeo)) return false;
  if (gemeo == arquivo) return false;
  return vero::rtl::FileAge(arquivo) < vero::rtl::FileAge(gemeo);
}

}  // namespace vero::monitor
