#pragma once
// The Tecnos system, layout "20.01": a .NET service whose operations take
// the message escaped in "remessa" (no header), with Id texts of its own,
// the company name put into two queries before signing, its own reading
// of the emission answer (the notes inside "tcCompNfse") and of the
// messages ("A0000" is an alert), and its own codes for the special
// regime and the withholding party.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The address of the system's site, the namespace of its header.
inline constexpr std::string_view kNameSpaceTecnos = "http://www.nfse-tecnos.com.br";
// The namespace a .NET service carries when its author names none.
inline constexpr std::string_view kNameSpaceServicoTecnos = "http://tempuri.org/";

extern const TDefinicaoProvedor kDefinicaoTecnos201;
using TVozuNFSeProviderTecnos201Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoTecnos201>;

class TVozuNFSeProviderTecnos201 : public TVozuNFSeProviderTecnos201Base {
 public:
  using TVozuNFSeProviderTecnos201Base::TVozuNFSeProviderTecnos201Base;

  // " Id=\"1" + year + CNPJ digits + the batch number's digits in 16\"".
  std::string DefinirIDLote(const std::string& ALote) override;
  // " Id=\"" + CNPJ + the note number's digits in 9 + "\"".
  std::string DefinirIDCancelamento(const std::string& ACNPJ, const std::string& AInscMunic,
                                    const std::string& ANumeroNfse) override;

  std::string RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;
  std::string ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) override;

 protected:
  void AjustarConfiguracao() override;
  // The batch query and the query by RPS get the company name before
  // they are signed.
  void Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                              const std::string& ALista = "ListaMensagemRetorno",
                              const std::string& AMensagem = "MensagemRetorno") override;
};

// The message with "<RazaoSocial>" + the name (unaccented, as text) before
// its first "<InscricaoMunicipal>", or in front of it without one.
std::string InserirRazaoSocialTecnos(const std::string& AMensagem, const std::string& ARazaoSocial);

}  // namespace vero::documents::nfse
