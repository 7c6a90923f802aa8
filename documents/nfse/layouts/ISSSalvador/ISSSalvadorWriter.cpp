#include "documents/nfse/layouts/ISSSalvador/ISSSalvadorWriter.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;

const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

}  // namespace

bool TNFSeW_ISSSalvador::GerarXml() {
  Opcoes().SuprimirDecimais = true;
  return TNFSeW_ABRASFv1::GerarXml();
}

void TNFSeW_ISSSalvador::DefinirIDRps() {
  NFSe->InfID.ID = "rps" + vero::foundation::OnlyNumber(NFSe->IdentificacaoRps.Numero);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSSalvador::GerarServico() {
  auto no = TNFSeW_ABRASFv1::GerarServico();
  const TDadosServico& s = NFSe->Servico;
  no->AppendChild(AddCampo(F::fcTexto, "#31", "NBS", 1, 9, 0, s.CodigoNBS, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "cClassTrib", 1, 6, 0, s.cClassTrib, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "INDOP", 1, 6, 0, s.INDOP, ""));
  return no;
}

// An NFS-e holds the codes beside Servico; our own RPS holds them inside,
// where the writer puts them, so an RPS also looks there.
void TNFSeR_ISSSalvador::LerServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerServico(ANode);
  if (ANode == nullptr) return;
  const TVozuXmlNode* servico = tpXML == TtpXML::txmlRPS ? Filho(ANode, "Servico") : nullptr;
  auto ler = [&](std::string_view tag) {
    const TVozuXmlNode* no = Filho(ANode, tag);
    if (no == nullptr && servico != nullptr) no = Filho(servico, tag);
    return LerConteudoTag(no, F::fcTexto).AsString();
  };
  TDadosServico& s = NFSe->Servico;
  s.CodigoNBS = ler("NBS");
  s.cClassTrib = ler("cClassTrib");
  s.INDOP = ler("INDOP");
}

}  // namespace vero::documents::nfse
