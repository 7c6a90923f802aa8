#pragma once
// Agili's RPS, a layout of its own: root "Rps" holding
// InfDeclaracaoPrestacaoServico with the provider, the RPS, the taker, the
// codes as small "Codigo" groups, the values (the IBS/CBS ones from the
// first item's rates) and the service list. Layouts 1.00 and 1.01 differ
// only in the activity elements.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Agili : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Agili"; }

  void Configuracao() override;

  std::string NomeTagAtividadeEconomica = "CodigoCnaeAtividadeEconomica";
  int16_t OcorrCodigoCnaeItem = 1;
  int16_t OcorrItemLei116 = 1;

 protected:
  void DefinirID() override;
  std::string NomeRaiz() const override { return "Rps"; }
  // Declared whatever the provider says: without an RPS namespace the
  // document refuses it.
  std::unique_ptr<TVozuXmlNode> CriarRaiz() override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarIdentificacaoPrestador();
  std::unique_ptr<TVozuXmlNode> GerarRps();
  std::unique_ptr<TVozuXmlNode> GerarDadosTomador();
  std::unique_ptr<TVozuXmlNode> GerarEndereco(bool AExterior);
  std::unique_ptr<TVozuXmlNode> GerarIntermediario();
  std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil();
  std::unique_ptr<TVozuXmlNode> GerarCodigo(std::string_view ATag, const std::string& ACodigo);
  void GerarAtividades(TVozuXmlNode& ANo);
  std::unique_ptr<TVozuXmlNode> GerarListaServico();
};

}  // namespace vero::documents::nfse
