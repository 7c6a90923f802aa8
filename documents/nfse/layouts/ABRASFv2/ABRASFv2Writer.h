#pragma once
// The ABRASF 2.0x RPS writer: root "Rps" holding
// InfDeclaracaoPrestacaoServico. Almost every element is under an
// occurrence setting, so a provider's writer can leave an element out,
// force it or move it to its second place; the provider writers are rows
// of the settings table (ABRASFv2Ajustes.h) or classes built on this one.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

// The settings of the layout with their base values; Configuracao puts
// them back before a provider's assignments.
struct TAjustesABRASFv2 {
  // Occurrence codes: -1 never, 0 when filled, 1 always.
  int32_t OcorrIdDeclaracao = -1;
  bool GerarIdDeclaracao = true;
  bool GerarRpsNaDeclaracao = true;
  int32_t OcorrSerieRps = 1;
  int32_t OcorrTipoRps = 1;
  int32_t OcorrCompetencia = 1;
  int32_t OcorrRegimeEspecialTributacao = 0;
  int32_t OcorrNaturezaOperacao = -1;
  int32_t OcorrOptanteSimplesNacional = 1;
  int32_t OcorrIncentivoFiscal = 1;
  bool GerarEventoAposConstrucao = false;
  bool GerarEventoAposIncentivo = false;
  int32_t OcorrPercentualCargaTributaria = -1;
  int32_t OcorrValorCargaTributaria = -1;
  int32_t OcorrPercentualCargaTributariaMunicipal = -1;
  int32_t OcorrValorCargaTributariaMunicipal = -1;
  int32_t OcorrPercentualCargaTributariaEstadual = -1;
  int32_t OcorrValorCargaTributariaEstadual = -1;
  int32_t OcorrOutrasInformacoes = -1;
  int32_t OcorrInformacoesComplementares = -1;
  int32_t OcorrTipoNota = -1;
  int32_t OcorrSiglaUF = -1;
  int32_t OcorrIdCidade = -1;
  int32_t OcorrEspecieDocumento = -1;
  int32_t OcorrSerieTalonario = -1;
  int32_t OcorrFormaPagamento = -1;
  int32_t OcorrNumeroParcelas = -1;
  int32_t OcorrProducao = -1;
  int32_t OcorrDataPagamento = -1;

  bool GerarDetalhesServico = true;
  int32_t OcorrIssRetido = 1;
  int32_t OcorrResponsavelRetencao = 0;
  int32_t OcorrCodigoCnae = 0;
  int32_t OcorrCodigoTributacaoMunicipio = 0;
  int32_t OcorrDiscriminacao = 1;
  int32_t OcorrCodigoMunicipio = 1;
  int32_t OcorrCodigoTributacaoMunicipioFinal = -1;
  int32_t OcorrCodigoNbs = 0;
  int32_t OcorrDiscriminacaoFinal = -1;
  int32_t OcorrCodigoMunicipioFinal = -1;
  int32_t OcorrCodigoPaisServico = 0;
  int32_t OcorrExigibilidadeISS = 1;
  int32_t OcorrOutrasInformacoesServico = -1;
  int32_t OcorrMunicipioIncidencia = 0;
  int32_t OcorrNumeroProcesso = 0;
  int32_t OcorrInfAdicional = -1;

  int32_t OcorrBaseCalculoCRS = -1;
  int32_t OcorrIrrfIndenizacao = -1;
  int32_t OcorrValorDeducoes = 0;
  int32_t OcorrAliquotaPis = -1;
  int32_t OcorrRetidoPis = -1;
  int32_t OcorrValorPis = 0;
  int32_t OcorrAliquotaCofins = -1;
  int32_t OcorrRetidoCofins = -1;
  int32_t OcorrValorCofins = 0;
  int32_t OcorrAliquotaInss = -1;
  int32_t OcorrRetidoInss = -1;
  int32_t OcorrValorInss = 0;
  int32_t OcorrAliquotaIr = -1;
  int32_t OcorrRetidoIr = -1;
  int32_t OcorrValorIr = 0;
  int32_t OcorrAliquotaCsll = -1;
  int32_t OcorrRetidoCsll = -1;
  int32_t OcorrValorCsll = 0;
  int32_t OcorrAliquotaCpp = -1;
  int32_t OcorrRetidoCpp = -1;
  int32_t OcorrValorCpp = -1;
  int32_t OcorrOutrasRetencoes = 0;
  int32_t OcorrValTotTributos = -1;
  int32_t OcorrValorIss = 0;
  int32_t OcorrValorTTS = -1;
  int32_t OcorrQuantDiarias = -1;
  int32_t OcorrAliquota = 0;
  int32_t OcorrDescontoIncondicionado = 0;
  int32_t OcorrDescontoCondicionado = 0;

  int32_t OcorrRazaoSocialPrestador = -1;
  int32_t OcorrToken = -1;
  int32_t OcorrSenha = -1;
  int32_t OcorrFraseSecreta = -1;

  std::string TagTomador = "Tomador";
  int32_t OcorrInscMunicipalTomador = 0;
  int32_t OcorrInscEstadualTomador = -1;
  bool GerarNifTomador = false;
  bool GerarEnderecoExteriorTomador = false;
  int32_t OcorrEnderecoTomador = 0;
  int32_t OcorrTipoLogradouro = -1;
  int32_t OcorrLogradouro = -1;
  int32_t OcorrComplementoTomador = 0;
  int32_t OcorrCepTomadorAntes = -1;
  int32_t OcorrCidadeNome = -1;
  int32_t OcorrUfTomador = 0;
  int32_t OcorrCodigoPaisTomador = 0;
  int32_t OcorrCepTomador = 0;
  int32_t OcorrTelefoneTomador = 0;
  int32_t OcorrDddTomador = -1;
  int32_t OcorrTipoTelefoneTomador = -1;
  int32_t OcorrEmailTomador = 0;
  int32_t OcorrInscEstadualTomadorFinal = -1;
  int32_t OcorrAtualizaTomador = -1;
  int32_t OcorrTomadorExterior = -1;

  std::string TagIntermediario = "Intermediario";
  // Prefix and ":" before every element name.
  std::string PrefixoTag;
  int32_t OcorrInscMunicipalIntermediario = 0;
  int32_t OcorrRazaoSocialIntermediario = 0;
  int32_t OcorrCodigoMunicipioIntermediario = -1;
};

class TNFSeW_ABRASFv2;

// A row of the writer's element tables (ABRASFv2Campos.h): the field read
// from the writer (its note, provider and options), the setting that gives
// its occurrence (none: the row's own), and a run-time adjustment of the
// row; or, instead of a field, the elements a virtual of the writer makes in
// its place.
struct TLinhaV2 {
  TDescricaoCampo<TNFSeW_ABRASFv2> Campo{};
  int16_t (*Ocorrencia)(const TNFSeW_ABRASFv2&) = nullptr;
  void (*Ajustar)(const TNFSeW_ABRASFv2&, TDescricaoCampo<TNFSeW_ABRASFv2>&) = nullptr;
  void (*Grupo)(TNFSeW_ABRASFv2&, TVozuXmlNode&) = nullptr;
};
using TTabelaV2 = std::span<const TLinhaV2>;

class TNFSeW_ABRASFv2 : public TNFSeWClass, public TAjustesABRASFv2 {
 public:
  using TNFSeWClass::TNFSeWClass;

  std::string_view ClassName() const override { return "TNFSeW_ABRASFv2"; }

  void Configuracao() override;
  bool GerarXml() override;

  virtual std::string DefinirNameSpaceDeclaracao();
  virtual std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico();
  // The declaration's elements, in order.
  virtual TTabelaV2 LinhasDeclaracao() const;
  virtual std::unique_ptr<TVozuXmlNode> GerarRps();
  virtual std::unique_ptr<TVozuXmlNode> GerarIdentificacaoRPS();
  virtual std::unique_ptr<TVozuXmlNode> GerarTipoRps();
  virtual std::unique_ptr<TVozuXmlNode> GerarStatus();
  virtual std::unique_ptr<TVozuXmlNode> GerarRPSSubstituido();
  virtual std::unique_ptr<TVozuXmlNode> GerarServico();
  // The fields of Servico after Valores, in order.
  virtual TTabelaV2 LinhasServico() const;
  virtual std::unique_ptr<TVozuXmlNode> GerarValores();
  // The elements of Valores, in order.
  virtual TTabelaV2 LinhasValores() const;
  virtual std::unique_ptr<TVozuXmlNode> GerarCodigoPaisServico();
  virtual std::unique_ptr<TVozuXmlNode> GerarPrestador();
  virtual std::unique_ptr<TVozuXmlNode> GerarTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarIdentificacaoTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoTomador();
  // The elements of the taker's Endereco, in order.
  virtual TTabelaV2 LinhasEnderecoTomador() const;
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoExterior();
  virtual std::unique_ptr<TVozuXmlNode> GerarCodigoPaisTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarCodigoPaisTomadorExterior();
  virtual std::unique_ptr<TVozuXmlNode> GerarContatoTomador();
  virtual std::unique_ptr<TVozuXmlNode> GerarIntermediarioServico();
  virtual std::unique_ptr<TVozuXmlNode> GerarIdentificacaoIntermediarioServico();
  virtual std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil();

  // Hooks: the shared layout writes nothing in them.
  virtual std::unique_ptr<TVozuXmlNode> GerarEvento() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoEvento() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarEnderecoExteriorEvento() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarListaServicos() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarValoresServico() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarValoresServicoNfse() { return nullptr; }
  virtual std::vector<std::unique_ptr<TVozuXmlNode>> GerarItemListaServico() { return {}; }
  virtual std::vector<std::unique_ptr<TVozuXmlNode>> GerarListaItensServico() { return {}; }
  virtual std::unique_ptr<TVozuXmlNode> GerarItemServico() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarQuartos() { return nullptr; }
  virtual std::unique_ptr<TVozuXmlNode> GerarQuarto() { return nullptr; }

  // INI sections of the layouts that write their own.
  virtual void GerarINIConstrucaoCivil(vero::rtl::TCustomIniFile& AINIRec);
  virtual void GerarINIDadosServico(vero::rtl::TCustomIniFile& AINIRec);
  virtual void GerarINIValores(vero::rtl::TCustomIniFile& AINIRec);
  virtual void GerarINIItens(vero::rtl::TCustomIniFile& AINIRec);
  virtual void GerarINIItensServico(vero::rtl::TCustomIniFile&) {}
  virtual void GerarINIQuartos(vero::rtl::TCustomIniFile&) {}
  virtual void GerarINIItensValores(vero::rtl::TCustomIniFile&) {}
  virtual void GerarINIDadosDeducao(vero::rtl::TCustomIniFile&) {}

 // The declaration element with its namespace and Id, before its rows.
  std::unique_ptr<TVozuXmlNode> AbrirDeclaracao();
  // The rows' values use it.
  std::string TextoComQuebras(const std::string& texto) const;
  // The table's elements appended to the group.
  void GerarLinhas(TVozuXmlNode& no, TTabelaV2 linhas);

 protected:
  // One element under an occurrence setting.
  std::unique_ptr<TVozuXmlNode> Campo(TFormatoCampo Tipo, std::string_view ID, std::string_view Tag, int16_t Min,
                                      int16_t Max, int32_t Ocorrencias, const TVariant& Valor,
                                      std::string_view Descricao = "");
};

// The ABRASF 2.0x writer of a provider class: its row of the settings
// table over the shared layout, or null when the table has no such class.
std::unique_ptr<TNFSeW_ABRASFv2> CriarEscritorABRASFv2(IVozuNFSeXProvider& AProvider, std::string_view AClasse);

}  // namespace vero::documents::nfse
