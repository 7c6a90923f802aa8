#pragma once
// The ABRASF 1.00 RPS writer: root "Rps" with InfRps. Provider layouts
// derive from it and change its settings (one row each in the settings
// table, ABRASFv1Ajustes.cpp) or replace single groups.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ABRASFv1 : public TNFSeWClass {
 public:
  using TNFSeWClass::TNFSeWClass;

  std::string_view ClassName() const override { return "TNFSeW_ABRASFv1"; }

  // The base values, then this class's row of the settings table.
  void Configuracao() override;
  bool GerarXml() override;

  virtual std::unique_ptr<TVozuXmlNode> GerarInfRps();
  virtual std::unique_ptr<TVozuXmlNode> GerarIdentificacaoRps();
  virtual std::unique_ptr<TVozuXmlNode> GerarRPSSubstituido();
  virtual std::unique_ptr<TVozuXmlNode> GerarServico();
  virtual std::unique_ptr<TVozuXmlNode> GerarValores();
  virtual std::unique_ptr<TVozuXmlNode> GerarMunicipioPrestacaoServico();
  virtual void GerarItensServico(TVozuXmlNode& Servico);
  virtual std::unique_ptr<TVozuXmlNode> GerarPrestador();
  virtual std::unique_ptr<TVozuXmlNode> GerarTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarIdentificacaoTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoTomador();
  virtual void GerarCodigoMunicipioTomador(TVozuXmlNode& Endereco);
  virtual std::unique_ptr<TVozuXmlNode> GerarContatoTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarIntermediarioServico();
  virtual std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil();
  // Hooks the base leaves empty.
  virtual std::unique_ptr<TVozuXmlNode> GerarEventos();
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoEvento();
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoExteriorEvento();
  virtual std::unique_ptr<TVozuXmlNode> GerarCondicaoPagamento();
  virtual std::unique_ptr<TVozuXmlNode> GerarDestinatario();
  virtual std::unique_ptr<TVozuXmlNode> GerarDadosImovel();
  virtual std::unique_ptr<TVozuXmlNode> GerarComercioExterior();

  // The taker has something to write (CPF/CNPJ, name, street, telephone
  // or e-mail).
  bool TomadorPreenchido() const;
  // The line breaks of a free text as the provider's line-break text.
  std::string ComQuebraDoProvedor(std::string_view Texto) const;

  // Settings (occurrence codes: -1 never, 0 when filled, 1 always).
  int16_t OcorrNaturezaOperacao = 1;
  int16_t OcorrRegimeEspecialTributacao = 0;
  int16_t OcorrOptanteSimplesNacional = 1;
  int16_t OcorrIncentivadorCultural = 1;
  int16_t OcorrStatus = 1;
  int16_t OcorrOutrasInformacoes = -1;
  int16_t OcorrCodigoCnae = 0;
  int16_t OcorrCodigoTributacaoMunicipio = 0;
  int16_t OcorrInformacoesComplementares = -1;
  int16_t OcorrValorDeducoes = 0;
  int16_t OcorrValorTotalRecebido = -1;
  int16_t OcorrValorPis = 0;
  int16_t OcorrValorCofins = 0;
  int16_t OcorrValorInss = 0;
  int16_t OcorrValorIr = 0;
  int16_t OcorrValorCsll = 0;
  int16_t OcorrValorIss = 0;
  int16_t OcorrValorIssRetido = 0;
  int16_t OcorrOutrasRetencoes = 0;
  int16_t OcorrBaseCalculo = 0;
  int16_t OcorrAliquota = 0;
  int16_t OcorrValorLiquidoNfse = 0;
  int16_t OcorrValorIssRetidoFinal = -1;
  int16_t OcorrDescontoIncondicionado = 0;
  int16_t OcorrDescontoCondicionado = 0;
  int16_t OcorrInscMunicipalTomador = 0;
  int16_t OcorrInscEstadualTomador = -1;
  int16_t OcorrComplementoTomador = 0;
  int16_t OcorrCodigoPaisTomador = 0;
  int16_t OcorrTelefoneTomador = 0;
  int16_t OcorrEmailTomador = 0;
  bool GerarTomadorVazio = false;
  bool GerarGrupoEventos = false;
  std::string PrefixoTag;

 protected:
  // The base values of the settings alone (no row applied).
  void ConfiguracaoABRASFv1();
  // Applies the row of ClassName() when the table has one.
  void AplicarAjustesDaClasse();
};

// A writer of the ABRASF 1.00 family that differs from the shared layout
// only in its settings: its class name picks its row of the table.
class TNFSeW_ABRASFv1Ajustado : public TNFSeW_ABRASFv1 {
 public:
  TNFSeW_ABRASFv1Ajustado(IVozuNFSeXProvider& AProvider, std::string_view Classe)
      : TNFSeW_ABRASFv1(AProvider), classe_(Classe) {}
  std::string_view ClassName() const override { return classe_; }

 private:
  std::string classe_;
};

// The writer of a class of the settings table, configured: the class of
// its own where the layout has one (Ginfes, ISSFortaleza), else the shared
// layout with the class's row ("TNFSeW_ABRASFv1": the shared layout as it
// is); null for a class the table does not have.
std::unique_ptr<TNFSeW_ABRASFv1> CriarEscritorABRASFv1(IVozuNFSeXProvider& AProvider, std::string_view Classe);

}  // namespace vero::documents::nfse
