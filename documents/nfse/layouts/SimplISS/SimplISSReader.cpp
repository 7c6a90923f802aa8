/*
 * Reads SimplISS notes in two versions. The 1.00 reader hands the shared INI reading two
 * callbacks, one that claims the numbered "Itens" sections and one that reads them into the
 * service's item list. The 2.03 reader lets the shared XML reading run and then fills the note's
 * other information from the service if it is still empty.
 */
#include "documents/nfse/layouts/SimplISS/SimplISSReader.h"

#include <string>

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/SimplISS/SimplISSCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

bool TNFSeR_SimplISS::LerIni() {
  return LerIniComSecoesProprias(
      *this, [](std::string_view secao) { return SecaoNumeradaDe(secao, "Itens", 3); },
      [this](const vero::rtl::TCustomIniFile& ini) { LerINIItens(ini); });
}

// Up to the first missing section.
void TNFSeR_SimplISS::LerINIItens(const vero::rtl::TCustomIniFile& AINIRec) {
  // Numbering starts at 1 with three digits, so "Itens001" and "Itens003" without "Itens002" give
  // one item.
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Itens", n, 3);
    if (!AINIRec.SectionExists(secao)) break;
    // The item is created after the section is known to exist, so the end of the list leaves no
    // empty item behind.
    LerChavesIni<TItemServicoCollectionItem>(AINIRec, secao, *NFSe->Servico.ItemServico.New(), Provider,
                                             simpliss::kIniItem);
  }
}

void TNFSeR_SimplISS203::LerServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerServico(ANode);
  const TVozuXmlNode* s = FilhoLocal(ANode, "Servico");
  // Text the note already has wins; this check needs the shared reading above to have run.
  if (s == nullptr || !NFSe->OutrasInformacoes.empty()) return;
  namespace rtl = vero::rtl;
  // The escaped "<br>" as parsed, and as it stands should it come twice escaped.
  std::string t = LerTextoFilho(s, "OutrasInformacoes");
  for (std::string_view br : {"&lt;br&gt;", "<br>"}) t = rtl::StringReplace(t, br, QuebradeLinha, rtl::rfReplaceAll);
  // Going through QuebradeLinha also turns breaks already written that way into line ends: with
  // ";" as the mark, "a<br>b;c" becomes "a;b;c" and then three lines. An empty mark is not
  // searched for.
  if (!QuebradeLinha.empty()) t = rtl::StringReplace(t, QuebradeLinha, "\r\n", rtl::rfReplaceAll);
  NFSe->OutrasInformacoes = t;
}

}  // namespace vero::documents::nfse
