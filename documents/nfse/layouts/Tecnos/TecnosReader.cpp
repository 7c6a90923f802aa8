// Reading the Tecnos 2.01 groups (TecnosCampos.h) after the shared 2.0x
// reading.

#include "documents/nfse/layouts/Tecnos/TecnosReader.h"

#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/Tecnos/TecnosCampos.h"

namespace vero::documents::nfse {

namespace {

using namespace tecnos;  // NOLINT: the layout's tables

// A null parent gives a null child, so the lookups below can be chained without testing each step.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

}  // namespace

bool TNFSeR_Tecnos201::LerNfse(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = ANode;
  // Both wrappers are optional: a step down is taken only when the child exists, so an InfNfse
  // directly under ANode is found too.
  if (const TVozuXmlNode* comp = Filho(ANode, "tcCompNfse")) no = comp;
  if (const TVozuXmlNode* nfse = Filho(no, "Nfse")) no = nfse;
  LerInfNfse(Filho(no, "InfNfse"));
  // Cancellation and substitution are looked up from the original node, because "no" may by now
  // point inside Nfse.
  LerNfseCancelamento(ANode);
  LerNfseSubstituicao(ANode);
  DefinirLinkNFSe();
  // The provider answers the opposite of what it was sent.
  NFSe->OptanteSimplesNacional =
      NFSe->OptanteSimplesNacional == TnfseSimNao::snSim ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  return true;
}

void TNFSeR_Tecnos201::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* c = Filho(ANode, "ConstrucaoCivil");
  if (c == nullptr) return;
  TDadosConstrucaoCivil& cc = NFSe->ConstrucaoCivil;
  LerCampos(cc, c, kObra, TBuscaCampo::NomeLocal);
  bool ok = false;
  cc.ReformaCivil = Provider.StrToSimNao(ok, LerTextoFilho(c, "ReformaCivil"));
  LerCampos(cc, c, kCib, TBuscaCampo::NomeLocal);
  // The site's number and postal code as the text holds them.
  for (const TDescricaoCampo<TEndereco>& campo : kEnderecoObra) {
    // The row is copied because the table is constant and the writer needs its integer format;
    // only the copy turns to text.
    TDescricaoCampo<TEndereco> texto = campo;
    texto.Formato = F::fcTexto;
    LerCampo(cc.Endereco, c, texto, TBuscaCampo::NomeLocal);
  }
}

bool TNFSeR_Tecnos201::LerIni() {
  return LerIniComLeiaute(*this, [this](const vero::rtl::TCustomIniFile& ini) {
    // A section that is missing is skipped as a whole, so this step leaves its members as they
    // were.
    if (ini.SectionExists("ConstrucaoCivil"))
      LerChavesIni<TNFSe>(ini, "ConstrucaoCivil", *NFSe, Provider, kIniConstrucaoCivil);
    if (ini.SectionExists("Servico")) LerChavesIni<TNFSe>(ini, "Servico", *NFSe, Provider, kIniServico);
    if (ini.SectionExists("IBSCBSValores"))
      LerChavesIni<Tvalorestrib>(ini, "IBSCBSValores", NFSe->IBSCBS.valores, Provider, kIniIBSCBSValores);
  });
}

}  // namespace vero::documents::nfse
