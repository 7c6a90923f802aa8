#pragma once
// The ABRASF 2.0x reader: an RPS (Rps/InfDeclaracaoPrestacaoServico) or a
// returned note (CompNfse with its cancellation and substitution groups).
// Elements are found by local name, so prefixed documents read the same.

#include <memory>
#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TNFSeR_ABRASFv2 : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeR_ABRASFv2"; }

  bool LerXml() override;

  virtual bool LerNfse(const TVozuXmlNode* ANode);
  virtual void LerInfNfse(const TVozuXmlNode* ANode);
  virtual void LerInfDeclaracaoPrestacaoServico(const TVozuXmlNode* ANode);
  virtual void LerNfseCancelamento(const TVozuXmlNode* ANode);
  virtual void LerNfseSubstituicao(const TVozuXmlNode* ANode);
  virtual void LerPrestadorServico(const TVozuXmlNode* ANode);
  virtual void LerEnderecoPrestadorServico(const TVozuXmlNode* ANode, std::string_view ANome);
  virtual void LerTomadorServico(const TVozuXmlNode* ANode);
  virtual void LerEnderecoTomador(const TVozuXmlNode* ANode);
  virtual void LerIntermediarioServico(const TVozuXmlNode* ANode);
  virtual void LerServico(const TVozuXmlNode* ANode);
  virtual void LerValores(const TVozuXmlNode* ANode);
  // A ListaServicos (child of the element) with one Servico per item.
  virtual void LerListaServicos(const TVozuXmlNode* ANode);
  virtual void LerItensServico(const TVozuXmlNode* ANode);
  virtual void LerConstrucaoCivil(const TVozuXmlNode* ANode);
  virtual TDateTime LerDataHoraCancelamento(const TVozuXmlNode* ANode);
  virtual TDateTime LerDataHoraSubstituicao(const TVozuXmlNode* ANode);
  virtual TDateTime LerDataEmissao(const TVozuXmlNode* ANode);
  virtual TDateTime LerDataEmissaoRps(const TVozuXmlNode* ANode);
  virtual TDateTime LerCompetencia(const TVozuXmlNode* ANode);
  virtual int32_t LerCodigoPaisServico(const TVozuXmlNode* ANode);
  virtual int32_t LerCodigoPaisTomador(const TVozuXmlNode* ANode);

  // The INI sections the writer's INI operations write.
  virtual void LerINIConstrucaoCivil(const vero::rtl::TCustomIniFile& AINIRec);
  virtual void LerINIDadosServico(const vero::rtl::TCustomIniFile& AINIRec);
  virtual void LerINIValores(const vero::rtl::TCustomIniFile& AINIRec);
  virtual void LerINIItens(const vero::rtl::TCustomIniFile& AINIRec);
  virtual void LerINIItensValores(const vero::rtl::TCustomIniFile&) {}
  virtual void LerINIDadosDeducao(const vero::rtl::TCustomIniFile&) {}
  virtual void LerINIQuartos(const vero::rtl::TCustomIniFile&) {}
};

// The 2.0x reader class of that name, or null.
std::unique_ptr<TNFSeR_ABRASFv2> CriarLeitorABRASFv2(IVozuNFSeXProvider& AProvider, std::string_view AClasse);

}  // namespace vero::documents::nfse
