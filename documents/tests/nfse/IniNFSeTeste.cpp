#include "documents/tests/nfse/IniNFSeTeste.h"

#include "documents/nfse/VozuNFSeXIniSecoes.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {

std::string TNotaIni::Gerar() {
  vero::rtl::TMemIniFile ini;
  TEscritaIniNFSe e{&ini, &prov, todas, documentar};
  GerarIniItens(e, nota);
  GerarIniDocumentosDeducao(e, nota);
  GerarIniTributacao(e, nota);
  GerarIniDeducoes(e, nota);
  GerarIniIBSCBSNota(e, nota);
  GerarIniImpostos(e, nota);
  vero::rtl::TStringList linhas;
  linhas.SetLineBreak("\r\n");
  ini.GetStrings(linhas);
  using vero::rtl::rfReplaceAll;
  using vero::rtl::StringReplace;
  std::string t = StringReplace(linhas.Text(), "\r\n\r\n", "\r\n", rfReplaceAll);
  t = StringReplace(t, "VozuDocO=", "; ", rfReplaceAll);
  t = StringReplace(t, "VozuDocI=", "; ", rfReplaceAll);
  t = StringReplace(t, "VozuPularLinha=PL", "", rfReplaceAll);
  return t;
}

void TNotaIni::Ler(const std::string& texto) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(texto);
  TLeituraIniNFSe l{&ini, &prov};
  LerIniServico(l, nota);
  LerIniDeducoes(l, nota);
  LerIniImpostos(l, nota);
  LerIniItens(l, nota);
  LerIniValores(l, nota);
  LerIniTribFederal(l, nota);
  LerIniTotTrib(l, nota);
  LerINIIBSCBS(l, nota.IBSCBS);
  LerINIIBSCBSNFSe(l, nota.infNFSe.IBSCBS);
}

}  // namespace vero::documents::nfse::testes
