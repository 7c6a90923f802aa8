// Reading the Ginfes reform-era groups (GinfesCampos.h) after the shared
// ABRASF 1.00 reading.

#include "documents/nfse/layouts/Ginfes/GinfesReader.h"

#include <cmath>

#include "documents/nfse/layouts/Ginfes/GinfesCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using namespace ginfes;  // NOLINT: the layout's tables

const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  if (no != nullptr) LerCampos(g, no, tabela, TBuscaCampo::NomeLocal);
}

// The value at the position the text gives (0 when it is not a number).
template <typename E>
E NaPosicao(const std::string& texto) {
  return static_cast<E>(vero::rtl::StrToIntDef(texto, 0));
}

}  // namespace

void TNFSeR_Ginfes::LerServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerServico(ANode);
  const TVozuXmlNode* servico = Filho(ANode, "Servico");
  if (servico == nullptr) return;
  NFSe->Servico.CodigoNBS = LerTextoFilho(servico, "CodigoNbs");
  const TVozuXmlNode* no = Filho(servico, "comExt");
  if (no == nullptr) return;
  TComExterior& c = NFSe->Servico.ComExterior;
  c.mdPrestacao = NaPosicao<TmdPrestacao>(LerTextoFilho(no, "mdPrestacao"));
  c.vincPrest = NaPosicao<TvincPrest>(LerTextoFilho(no, "vincPrest"));
  c.tpMoeda = vero::rtl::StrToIntDef(LerTextoFilho(no, "tpMoeda"), 0);
  c.vServMoeda = LerConteudoTag(Filho(no, "vServMoeda"), TFormatoCampo::fcDecimal2).AsDouble();
  c.mecAFComexP = static_cast<TmecAFComexP>(
      std::trunc(LerConteudoTag(Filho(no, "mecAFComexP"), TFormatoCampo::fcDecimal2).AsDouble()));
  c.movTempBens = NaPosicao<TMovTempBens>(LerTextoFilho(no, "movTempBens"));
  c.nDI = LerTextoFilho(no, "nDI");
  c.nRE = LerTextoFilho(no, "nRE");
  c.mdic = LerInteiroFilho(no, "mdic");
  bool ok = false;
  const TmecAFComexT t = VozuNFSeXConversao::StrTomecAFComexT(ok, LerTextoFilho(no, "mecAFComexT"));
  if (ok) c.mecAFComexT = t;
}

void TNFSeR_Ginfes::LerValores(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerValores(ANode);
  const TVozuXmlNode* valores = Filho(ANode, "Valores");
  if (valores == nullptr) return;
  if (const TVozuXmlNode* tot = Filho(Filho(valores, "trib"), "totTrib")) {
    TtotTrib& t = NFSe->Servico.Valores.totTrib;
    Ler(t, tot, kPTotTribSN);
    Ler(t, Filho(tot, "pTotTrib"), kPTotTrib);
  }
  if (const TVozuXmlNode* ibscbs = Filho(valores, "IBSCBS")) {
    LerXMLIBSCBS(ibscbs, NFSe->IBSCBS);
    // The NFS-e values sit inside the group's "valores", where the writer
    // puts them.
    const TVozuXmlNode* v = Filho(ibscbs, "valores");
    LerXMLIBSCBSNFSe(v, NFSe->infNFSe.IBSCBS);
    if (v != nullptr) NFSe->infNFSe.IBSCBS.valores.vBC = LerDecimalFilho(v, "vBC");
  }
}

void TNFSeR_Ginfes::LerTomadorServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerTomadorServico(ANode);
  const TVozuXmlNode* tomador = Filho(ANode, "Tomador");
  TEndereco& e = NFSe->Tomador.Endereco;
  // The writer takes a taker without a country for one abroad: a national
  // address read must stay national when written back.
  if (Filho(tomador, "Endereco") != nullptr && e.CodigoPais == 0) e.CodigoPais = 1058;
  Ler(e, Filho(tomador, "EnderecoExterior"), kEnderecoExterior);
}

std::string TNFSeR_BHISS::NormatizarXml(const std::string& Texto) {
  return vero::rtl::StringReplace(TNFSeR_ABRASFv1::NormatizarXml(Texto), "&>", " ", vero::rtl::rfReplaceAll);
}

}  // namespace vero::documents::nfse
