#include "documents/cte/CTeIniSecoes.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte::ini {

TTipoDocumentoIni TipoDocumentoIni(const TIde& ide) {
  switch (ide.mod) {
    case 57:
      return ide.tpCTe == TvkteTipoCTe::tcCTeSimp || ide.tpCTe == TvkteTipoCTe::tcSubstCTeSimpl
                 ? TTipoDocumentoIni::Simplificado
                 : TTipoDocumentoIni::CTe;
    case 64:
      return TTipoDocumentoIni::GTVe;
    case 67:
      return TTipoDocumentoIni::CTeOS;
    default:
      return TTipoDocumentoIni::Outro;
  }
}

bool ConteudoNormal(const TIde& ide) {
  return ide.tpCTe == TvkteTipoCTe::tcNormal || ide.tpCTe == TvkteTipoCTe::tcSubstituto;
}
bool Complemento(const TIde& ide) { return ide.tpCTe == TvkteTipoCTe::tcComplemento; }

std::string NumeroLista(int numero, int largura) {
  std::string r = std::to_string(numero);
  if (static_cast<int>(r.size()) < largura) r.insert(0, static_cast<size_t>(largura) - r.size(), '0');
  return r;
}

std::string SecaoLista(std::string_view prefixo, int n1) { return std::string(prefixo) + NumeroLista(n1); }
std::string SecaoLista(std::string_view prefixo, int n1, int n2) { return SecaoLista(prefixo, n1) + NumeroLista(n2); }
std::string SecaoLista(std::string_view prefixo, int n1, int n2, int n3) {
  return SecaoLista(prefixo, n1, n2) + NumeroLista(n3);
}

bool FimDeLista(const std::string& valor) { return valor == "FIM" || vero::rtl::Trim(valor).empty(); }

std::string ValorDeParada(const TCustomIniFile& ini, const std::string& secao, std::string_view chave) {
  std::string v;
  if (!LerChavesIni(ini, secao, chave, v)) return "FIM";
  return v;
}

}  // namespace vero::documents::cte::ini
