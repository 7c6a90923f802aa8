// SigISS's "GerarNota"; element rows in SigISSCampos.h.

#include "documents/nfse/layouts/SigISS/SigISSWriter.h"

#include "documents/nfse/layouts/SigISS/SigISSCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

void TNFSeW_SigISS::DefinirID() {
  const std::string id = std::string(15, '0') + vero::foundation::OnlyNumber(NFSe->IdentificacaoRps.Numero) +
                         NFSe->IdentificacaoRps.Serie;
  NFSe->InfID.ID = id.substr(id.size() - 15);
}

std::string TNFSeW_SigISS::NameSpaceRaiz() const { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }

std::unique_ptr<TVozuXmlNode> TNFSeW_SigISS::CriarRaiz() {
  auto raiz = CreateElement(NomeRaiz());
  raiz->SetNamespace(NameSpaceRaiz(), Prefixo());
  return raiz;
}

void TNFSeW_SigISS::GerarFilhos(TVozuXmlNode& ARaiz) {
  auto registro = CreateElement("DescricaoRps");
  GerarDescricaoRps(*registro);
  ARaiz.AppendChild(std::move(registro));
}

// The options' break text and a real line break alike become the
// provider's marker, the one the reader turns back into CR LF.
std::string TNFSeW_SigISS::Descricao() {
  return vero::rtl::StringReplace(ComQuebraDoProvedor(NFSe->Servico.Discriminacao), Opcoes().QuebraLinha,
                                  Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll);
}

void TNFSeW_SigISS::GerarDescricaoRps(TVozuXmlNode& r) {
  using namespace sigiss;  // NOLINT: the layout's tables
  const TRpsSigISS s{*NFSe, Provider, WSUser, WSSenha, Descricao()};
  GerarCampos(*this, r, s, kAntesDoRps);
  const bool segundoTipo = NFSe->IdentificacaoRps.Tipo == TTipoRPS::trNFConjugada;
  if (!segundoTipo) GerarCampos(*this, r, s, kIdentificacaoRps);
  GerarCampos(*this, r, s, kDepoisDoRps);
  if (segundoTipo) GerarCampos(*this, r, s, kPrestacaoServico);
  GerarCampos(*this, r, s, kComercioExterior);
}

void TNFSeW_SigISS103::GerarDescricaoRps(TVozuXmlNode& r) {
  using namespace sigiss;  // NOLINT: the layout's tables
  const TRpsSigISS s{*NFSe, Provider, WSUser, WSSenha, Descricao()};
  GerarCampos(*this, r, s, kAntesDoRps103);
  GerarCampos(*this, r, s, kIdentificacaoRps);
  GerarCampos(*this, r, s, std::span(&kRpsSubstituido, 1));
  GerarCampos(*this, r, s, kComercioExterior);
}

}  // namespace vero::documents::nfse
