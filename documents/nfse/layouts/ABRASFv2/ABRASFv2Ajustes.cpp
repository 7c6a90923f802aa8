// Writer settings of the ABRASF 2.0x provider classes. A class that only
// sets settings is its row here and is made by CriarEscritorABRASFv2; a
// class with operations of its own applies its row after the inherited
// Configuracao. Assignments of a value a setting already has are left out.
//
// Three 2.0x classes keep their base's values and have no row:
// TNFSeW_Futurize202, TNFSeW_GovDigital201 and TNFSeW_Sudoeste302. Six
// write the shared layout with the base values: their rows are empty.

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"

namespace vero::documents::nfse {

namespace {

using W = TNFSeW_ABRASFv2;
using F = TFormatoCampo;
using I = TFormatoItemListaServico;

// Date only when the value of the parameter "DataEmissao" holds "Date".
void DataEmissaoSoData(W& w, int32_t, std::string_view) {
  if (w.Provider.GetConfigGeral().Params.ParamTemValor("DataEmissao", "Date")) w.FormatoEmissao = F::fcData;
}

// Whole values without decimals, unless the parameter "NaoSuprimirDecimais".
void SuprimirDecimaisSalvoParametro(W& w, int32_t, std::string_view) {
  w.Opcoes().SuprimirDecimais = !w.Provider.GetConfigGeral().Params.TemParametro("NaoSuprimirDecimais");
}

// The runs several classes share.
constexpr auto kRetencoesSempre = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrValorPis>("OcorrValorPis", 1),
                                            Ajuste<W, &TAjustesABRASFv2::OcorrValorCofins>("OcorrValorCofins", 1),
                                            Ajuste<W, &TAjustesABRASFv2::OcorrValorInss>("OcorrValorInss", 1),
                                            Ajuste<W, &TAjustesABRASFv2::OcorrValorIr>("OcorrValorIr", 1),
                                            Ajuste<W, &TAjustesABRASFv2::OcorrValorCsll>("OcorrValorCsll", 1),
                                            Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", 1));

// Discriminacao and CodigoMunicipio after CodigoNbs instead of after
// CodigoTributacaoMunicipio.
constexpr auto kDescricaoSegundoLugar =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrDiscriminacao>("OcorrDiscriminacao", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoMunicipio>("OcorrCodigoMunicipio", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDiscriminacaoFinal>("OcorrDiscriminacaoFinal", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoMunicipioFinal>("OcorrCodigoMunicipioFinal", 1));

constexpr auto kDataHora =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoEmissao>("FormatoEmissao", static_cast<int32_t>(F::fcDataHora)),
              Ajuste<W, &TNFSeWClass::FormatoCompetencia>("FormatoCompetencia", static_cast<int32_t>(F::fcDataHora)));

constexpr auto kFracaoSalvoNaoDividir100 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::DividirAliquota100>("DividirAliquota100", 1),
              ComParametro<W>(Ajuste<W, &TNFSeWClass::DividirAliquota100>("DividirAliquota100", 0), "NaoDividir100"));

constexpr auto kSemSubgruposIBSCBS = Juntar<W>(
    Ajuste<W, &TNFSeWClass::GerarDest>("GerarDest", 0), Ajuste<W, &TNFSeWClass::GerarImovel>("GerarImovel", 0),
    Ajuste<W, &TNFSeWClass::GerarTribRegular>("GerarTribRegular", 0), Ajuste<W, &TNFSeWClass::GerarDif>("GerarDif", 0));

constexpr auto kAbaco204 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
                                     Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kABase201 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 0));
constexpr auto kActcon200 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kActcon202 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoEmissao>("FormatoEmissao", static_cast<int32_t>(F::fcDataHora)),
              AjustePor<W>("FormatoEmissao", &DataEmissaoSoData), kFracaoSalvoNaoDividir100,
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "Tomador"));
constexpr auto kAdm201 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kADPM203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)));
constexpr auto kAsten202 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrToken>("OcorrToken", 1));
constexpr auto kBetha202 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                               static_cast<int32_t>(I::filsSemFormatacao)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1));
constexpr auto kBWSistemas200 =
    Juntar<W>(kRetencoesSempre, Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", 1));
constexpr auto kCenti202 = Juntar<W>(
    kDataHora, Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                     static_cast<int32_t>(I::filsSemFormatacaoSemZeroEsquerda)),
    ComParametro<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                                     static_cast<int32_t>(I::filsSemFormatacao)),
                    "NaoFormatarItemServico"),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipio>("OcorrCodigoTributacaoMunicipio", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIssRetido>("OcorrIssRetido", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrExigibilidadeISS>("OcorrExigibilidadeISS", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoCnae>("OcorrCodigoCnae", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCompetencia>("OcorrCompetencia", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIncentivoFiscal>("OcorrIncentivoFiscal", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrInscEstadualTomadorFinal>("OcorrInscEstadualTomadorFinal", 0),
    Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
    Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kCitta203 = Juntar<W>(Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kCoplan201 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                               static_cast<int32_t>(I::filsSemFormatacao)),
              Ajuste<W, &TAjustesABRASFv2::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 0), kRetencoesSempre,
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1));
constexpr auto kDataSmart202 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipio>("OcorrCodigoTributacaoMunicipio", -1),
              Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kDBSeller204 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1), kRetencoesSempre,
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValTotTributos>("OcorrValTotTributos", 1), kDescricaoSegundoLugar,
              Ajuste<W, &TAjustesABRASFv2::GerarEventoAposIncentivo>("GerarEventoAposIncentivo", 1));
constexpr auto kDeISS203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrValTotTributos>("OcorrValTotTributos", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorPis>("OcorrValorPis", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorCofins>("OcorrValorCofins", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorIr>("OcorrValorIr", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorCsll>("OcorrValorCsll", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorInss>("OcorrValorInss", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", 1));
constexpr auto kDesenvolve203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoCnae>("OcorrCodigoCnae", 1));
constexpr auto kDigifred200 = Juntar<W>(
    kDataHora, Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1));
constexpr auto kDSF200 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TNFSeWClass::GerarNSRps>("GerarNSRps", 0));
constexpr auto kEL204 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrCepTomador>("OcorrCepTomador", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipio>("OcorrCodigoTributacaoMunicipio", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDiscriminacao>("OcorrDiscriminacao", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoMunicipio>("OcorrCodigoMunicipio", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipioFinal>("OcorrCodigoTributacaoMunicipioFinal", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrDiscriminacaoFinal>("OcorrDiscriminacaoFinal", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoMunicipioFinal>("OcorrCodigoMunicipioFinal", 0),
    Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kElotech203 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal4)),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoMunicipioFinal>("OcorrCodigoMunicipioFinal", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
    Ajuste<W, &TNFSeWClass::OcorrenciasItemListaServico>("OcorrenciasItemListaServico", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoCnae>("OcorrCodigoCnae", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipio>("OcorrCodigoTributacaoMunicipio", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoMunicipio>("OcorrCodigoMunicipio", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCidadeNome>("OcorrCidadeNome", 0),
    Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                     static_cast<int32_t>(I::filsNaoSeAplica)),
    Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquotaPis>("OcorrAliquotaPis", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRetidoPis>("OcorrRetidoPis", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquotaCofins>("OcorrAliquotaCofins", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRetidoCofins>("OcorrRetidoCofins", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquotaInss>("OcorrAliquotaInss", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRetidoInss>("OcorrRetidoInss", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquotaIr>("OcorrAliquotaIr", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRetidoIr>("OcorrRetidoIr", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquotaCsll>("OcorrAliquotaCsll", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRetidoCsll>("OcorrRetidoCsll", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrInscEstadualTomadorFinal>("OcorrInscEstadualTomadorFinal", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorCpp>("OcorrValorCpp", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquotaCpp>("OcorrAliquotaCpp", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrRetidoCpp>("OcorrRetidoCpp", 0),
    Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
    Ajuste<W, &TNFSeWClass::GerarReeRepRes>("GerarReeRepRes", 0),
    Ajuste<W, &TNFSeWClass::TagIBSCBS>("TagIBSCBS", 0, "InfIbsCbs"),
    Ajuste<W, &TNFSeWClass::TagCST>("TagCST", 0, "Cst"), Ajuste<W, &TNFSeWClass::TagCSTReg>("TagCSTReg", 0, "CstReg"));
constexpr auto keReceita202 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                  "FormatoItemListaServico", static_cast<int32_t>(I::filsComFormatacaoSemZeroEsquerda)));
constexpr auto kEtherium203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                               static_cast<int32_t>(I::filsComFormatacao)),
              Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)));
constexpr auto kEtherium204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCepTomador>("OcorrCepTomador", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kfintelISS200 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDataPagamento>("OcorrDataPagamento", 0), kDescricaoSegundoLugar);
constexpr auto kfintelISS202 =
    Juntar<W>(kDataHora, Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", 1), kRetencoesSempre,
              Ajuste<W, &TAjustesABRASFv2::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 0));
constexpr auto kfintelISS204 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kFiorilli200 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                               static_cast<int32_t>(I::filsNaoSeAplica)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", -1), kDescricaoSegundoLugar);
constexpr auto kFisco203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              kDescricaoSegundoLugar);
constexpr auto kGestaoISS202 = Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                                             "FormatoItemListaServico", static_cast<int32_t>(I::filsSemFormatacao)),
                                         kDescricaoSegundoLugar);
constexpr auto kGiss204 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TNFSeWClass::OcorrenciascCredPres>("OcorrenciascCredPres", -1), kDescricaoSegundoLugar,
              kSemSubgruposIBSCBS, Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kGovDigital200 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::GerarEventoAposIncentivo>("GerarEventoAposIncentivo", 1),
              kFracaoSalvoNaoDividir100, Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", -1));
constexpr auto kHM2203 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", -1), kDescricaoSegundoLugar);
constexpr auto kiiBrasil204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TAjustesABRASFv2::OcorrAtualizaTomador>("OcorrAtualizaTomador", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrTomadorExterior>("OcorrTomadorExterior", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrExigibilidadeISS>("OcorrExigibilidadeISS", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrMunicipioIncidencia>("OcorrMunicipioIncidencia", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrIncentivoFiscal>("OcorrIncentivoFiscal", -1), kDescricaoSegundoLugar);
constexpr auto kInfisc201 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", 1),
              Ajuste<W, &TNFSeWClass::GerarNSRps>("GerarNSRps", 0));
// Infisc 2.03 keeps the base's RPS namespace on the root.
constexpr auto kInfisc203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", 1));
constexpr auto kISSCamacari201 = Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
    "FormatoItemListaServico", static_cast<int32_t>(I::filsNaoSeAplica)));
constexpr auto kISSDigital200 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                  "FormatoItemListaServico", static_cast<int32_t>(I::filsSemFormatacaoSemZeroEsquerda)),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrProducao>("OcorrProducao", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrSenha>("OcorrSenha", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrFraseSecreta>("OcorrFraseSecreta", 1),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kISSe201 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrDataPagamento>("OcorrDataPagamento", 0), kRetencoesSempre,
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1), kDescricaoSegundoLugar,
              Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                               static_cast<int32_t>(I::filsSemFormatacao)));
constexpr auto kISSGoiania200 = Juntar<W>(
    kDataHora, Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipio>("OcorrCodigoTributacaoMunicipio", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIssRetido>("OcorrIssRetido", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", -1),
    Ajuste<W, &TNFSeWClass::OcorrenciasItemListaServico>("OcorrenciasItemListaServico", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoCnae>("OcorrCodigoCnae", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrExigibilidadeISS>("OcorrExigibilidadeISS", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrMunicipioIncidencia>("OcorrMunicipioIncidencia", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCompetencia>("OcorrCompetencia", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIncentivoFiscal>("OcorrIncentivoFiscal", -1),
    Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
    Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kISSJoinville204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                  "FormatoItemListaServico", static_cast<int32_t>(I::filsComFormatacaoSemZeroEsquerda)),
              Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kISSNet204 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
    kDescricaoSegundoLugar, Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
    Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kISSPortoVelho200 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", 1));
constexpr auto kISSVitoria200 = Juntar<W>(kRetencoesSempre);
constexpr auto kLibre204 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1));
constexpr auto kLink3200 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", 1),
                                     Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
                                     Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0));
constexpr auto kMegaSoft200 = Juntar<W>(
    kDataHora,
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoTributacaoMunicipioFinal>("OcorrCodigoTributacaoMunicipioFinal", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrInfAdicional>("OcorrInfAdicional", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrCepTomadorAntes>("OcorrCepTomadorAntes", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrDiscriminacaoFinal>("OcorrDiscriminacaoFinal", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrSerieRps>("OcorrSerieRps", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrTipoRps>("OcorrTipoRps", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrUfTomador>("OcorrUfTomador", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCepTomador>("OcorrCepTomador", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCompetencia>("OcorrCompetencia", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIncentivoFiscal>("OcorrIncentivoFiscal", -1));
constexpr auto kModernizacaoPublica202 = Juntar<W>(Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kNEAInformatica200 = Juntar<W>(kRetencoesSempre);
constexpr auto kNotaInteligente200 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kProdata201 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrValorPis>("OcorrValorPis", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorCofins>("OcorrValorCofins", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorInss>("OcorrValorInss", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorIr>("OcorrValorIr", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorCsll>("OcorrValorCsll", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", -1),
              Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                  "FormatoItemListaServico", static_cast<int32_t>(I::filsComFormatacaoSemZeroEsquerda)));
constexpr auto kPRODAUB204 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kPronim202 = Juntar<W>(AjustePor<W>("SuprimirDecimais", &SuprimirDecimaisSalvoParametro));
constexpr auto kPublicSoft203 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrIdDeclaracao>("OcorrIdDeclaracao", 1));
constexpr auto kRLZ203 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    ComParametro<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal4)),
                    "Aliquota4Casas"));
constexpr auto kSaatri201 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", 1),
                                      Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
                                      Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kSaatri203 = Juntar<W>(kDescricaoSegundoLugar);
constexpr auto kSafeWeb200 = Juntar<W>(
    kDataHora, Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
    Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
    Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kSH3200 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", 1),
                                   Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1));
constexpr auto kSiapSistemas203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrIdDeclaracao>("OcorrIdDeclaracao", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kSigCorp203 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)), kRetencoesSempre,
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1), kDescricaoSegundoLugar);
constexpr auto kSigCorp204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCepTomador>("OcorrCepTomador", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", -1), kDescricaoSegundoLugar,
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kSigep200 =
    Juntar<W>(kDataHora,
              Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                  "FormatoItemListaServico", static_cast<int32_t>(I::filsComFormatacaoSemZeroEsquerda)),
              Ajuste<W, &TNFSeWClass::TamMinExigibilidadeISS>("TamMinExigibilidadeISS", 2),
              Ajuste<W, &TNFSeWClass::TamMaxExigibilidadeISS>("TamMaxExigibilidadeISS", 2),
              Ajuste<W, &TAjustesABRASFv2::OcorrTipoLogradouro>("OcorrTipoLogradouro", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrLogradouro>("OcorrLogradouro", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrDddTomador>("OcorrDddTomador", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrTipoTelefoneTomador>("OcorrTipoTelefoneTomador", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCompetencia>("OcorrCompetencia", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrEnderecoTomador>("OcorrEnderecoTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrSerieRps>("OcorrSerieRps", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorIss>("OcorrValorIss", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrIssRetido>("OcorrIssRetido", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrMunicipioIncidencia>("OcorrMunicipioIncidencia", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrIncentivoFiscal>("OcorrIncentivoFiscal", -1));
constexpr auto kSilTecnologia203 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1), kDescricaoSegundoLugar);
constexpr auto kSimplISS203 = Juntar<W>(
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
    ComParametro<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal4)),
                    "Aliquota4Casas"),
    Ajuste<W, &TAjustesABRASFv2::OcorrOutrasInformacoesServico>("OcorrOutrasInformacoesServico", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1), kRetencoesSempre,
    Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValTotTributos>("OcorrValTotTributos", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", 1),
    Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kSintese204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1));
constexpr auto kSisPMJP202 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                  "FormatoItemListaServico", static_cast<int32_t>(I::filsSemFormatacaoSemZeroEsquerda)),
              Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)));
constexpr auto kSistemas4R200 =
    Juntar<W>(kDataHora, Ajuste<W, &TAjustesABRASFv2::GerarIdDeclaracao>("GerarIdDeclaracao", 0),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kSSInformatica203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)));
constexpr auto kSudoeste202 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", -1),
              Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1), kFracaoSalvoNaoDividir100);
constexpr auto kSysISS202 = Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
    "FormatoItemListaServico", static_cast<int32_t>(I::filsSemFormatacaoSemZeroEsquerda)));
constexpr auto kSystemPro201 = Juntar<W>(
    kRetencoesSempre, Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorTTS>("OcorrValorTTS", 0),
    Ajuste<W, &TAjustesABRASFv2::OcorrQuantDiarias>("OcorrQuantDiarias", 0),
    Ajuste<W, &TAjustesABRASFv2::GerarRpsNaDeclaracao>("GerarRpsNaDeclaracao", 0),
    ComParametro<W>(Ajuste<W, &TAjustesABRASFv2::GerarRpsNaDeclaracao>("GerarRpsNaDeclaracao", 1), "GerarGrupoRps"));
constexpr auto kTcheInfo204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));
constexpr auto kTecnos201 = Juntar<W>(
    kDataHora,
    Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                     static_cast<int32_t>(I::filsComFormatacaoSemZeroEsquerda)),
    Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)), kRetencoesSempre,
    Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrTipoNota>("OcorrTipoNota", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrSiglaUF>("OcorrSiglaUF", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIdCidade>("OcorrIdCidade", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrEspecieDocumento>("OcorrEspecieDocumento", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrSerieTalonario>("OcorrSerieTalonario", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrFormaPagamento>("OcorrFormaPagamento", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrComplementoTomador>("OcorrComplementoTomador", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrNaturezaOperacao>("OcorrNaturezaOperacao", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrBaseCalculoCRS>("OcorrBaseCalculoCRS", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrIrrfIndenizacao>("OcorrIrrfIndenizacao", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrNumeroParcelas>("OcorrNumeroParcelas", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRazaoSocialPrestador>("OcorrRazaoSocialPrestador", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrPercentualCargaTributaria>("OcorrPercentualCargaTributaria", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorCargaTributaria>("OcorrValorCargaTributaria", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrPercentualCargaTributariaMunicipal>("OcorrPercentualCargaTributariaMunicipal", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorCargaTributariaMunicipal>("OcorrValorCargaTributariaMunicipal", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrPercentualCargaTributariaEstadual>("OcorrPercentualCargaTributariaEstadual", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrValorCargaTributariaEstadual>("OcorrValorCargaTributariaEstadual", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrRazaoSocialIntermediario>("OcorrRazaoSocialIntermediario", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrInscMunicipalIntermediario>("OcorrInscMunicipalIntermediario", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrInscMunicipalTomador>("OcorrInscMunicipalTomador", 1),
    Ajuste<W, &TAjustesABRASFv2::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 0),
    Ajuste<W, &TAjustesABRASFv2::GerarDetalhesServico>("GerarDetalhesServico", 0));
constexpr auto kTinus203 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::OcorrCodigoNbs>("OcorrCodigoNbs", 1), kDescricaoSegundoLugar);
constexpr auto kTributus204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TNFSeWClass::GerarIdRps>("GerarIdRps", 1));
constexpr auto kVersaTecnologia200 =
    Juntar<W>(kFracaoSalvoNaoDividir100, kRetencoesSempre,
              Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrRazaoSocialIntermediario>("OcorrRazaoSocialIntermediario", 1));
constexpr auto kVersaTecnologia201 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrValorDeducoes>("OcorrValorDeducoes", 1));
constexpr auto kVersaTecnologia202 = Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "Tomador"));
constexpr auto kVersaTecnologia204 =
    Juntar<W>(Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TAjustesABRASFv2::OcorrNumeroProcesso>("OcorrNumeroProcesso", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrValTotTributos>("OcorrValTotTributos", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TNFSeWClass::DividirAliquota100>("DividirAliquota100", 0),
              Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal4)),
              Ajuste<W, &TAjustesABRASFv2::GerarNifTomador>("GerarNifTomador", 1),
              Ajuste<W, &TAjustesABRASFv2::GerarEnderecoExteriorTomador>("GerarEnderecoExteriorTomador", 1));
constexpr auto kVirtual202 =
    Juntar<W>(kRetencoesSempre, Ajuste<W, &TAjustesABRASFv2::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrInscMunicipalIntermediario>("OcorrInscMunicipalIntermediario", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrResponsavelRetencao>("OcorrResponsavelRetencao", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrMunicipioIncidencia>("OcorrMunicipioIncidencia", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrRazaoSocialIntermediario>("OcorrRazaoSocialIntermediario", 1));
constexpr auto kWebISS202 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>("FormatoItemListaServico",
                                                               static_cast<int32_t>(I::filsSemFormatacao)),
              ComParametro<W>(Ajuste<W, &TNFSeWClass::FormatoItemListaServico>(
                                  "FormatoItemListaServico", static_cast<int32_t>(I::filsNaoSeAplica)),
                              "FormatarItemServicoNaoSeAplica"),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TNFSeWClass::OcorrenciascCredPres>("OcorrenciascCredPres", -1), kDescricaoSegundoLugar,
              kSemSubgruposIBSCBS);

constexpr auto kIPM204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"),
              Ajuste<W, &TNFSeWClass::OcorrenciasindDest>("OcorrenciasindDest", -1),
              Ajuste<W, &TNFSeWClass::GerarDest>("GerarDest", 0),
              Ajuste<W, &TNFSeWClass::GerarReeRepRes>("GerarReeRepRes", 0));
constexpr auto kSmarAPD203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrValTotTributos>("OcorrValTotTributos", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrAliquota>("OcorrAliquota", 1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1));
constexpr auto kSmarAPD204 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)),
              Ajuste<W, &TAjustesABRASFv2::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrValTotTributos>("OcorrValTotTributos", 0),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisServico>("OcorrCodigoPaisServico", -1),
              Ajuste<W, &TAjustesABRASFv2::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
              Ajuste<W, &TAjustesABRASFv2::TagTomador>("TagTomador", 0, "TomadorServico"));

// ISSDSF 2.03: the description after CodigoNbs, no namespace on "Rps";
// ISSCampinas 2.03 the same with its rates always in two decimals.
constexpr auto kISSDSF203 = Juntar<W>(kDescricaoSegundoLugar, Ajuste<W, &TNFSeWClass::GerarNSRps>("GerarNSRps", 0));
constexpr auto kISSCampinas203 =
    Juntar<W>(Ajuste<W, &TNFSeWClass::FormatoAliquota>("FormatoAliquota", static_cast<int32_t>(F::fcDecimal2)));

constexpr TLinhaAjustes<W> kTabela[] = {
    {"TNFSeW_Abaco204", "", kAbaco204},
    {"TNFSeW_ABase201", "", kABase201},
    {"TNFSeW_Actcon200", "", kActcon200},
    {"TNFSeW_Actcon201", "TNFSeW_Actcon200", {}},
    {"TNFSeW_Actcon202", "TNFSeW_Actcon200", kActcon202},
    {"TNFSeW_Adm201", "", kAdm201},
    {"TNFSeW_ADPM203", "", kADPM203},
    {"TNFSeW_AEG202", "", {}},
    {"TNFSeW_Asten202", "", kAsten202},
    {"TNFSeW_Betha202", "", kBetha202},
    {"TNFSeW_BWSistemas200", "", kBWSistemas200},
    {"TNFSeW_Centi202", "", kCenti202},
    {"TNFSeW_Citta203", "", kCitta203},
    {"TNFSeW_Coplan201", "", kCoplan201},
    {"TNFSeW_DataSmart202", "", kDataSmart202},
    {"TNFSeW_DBSeller204", "", kDBSeller204},
    {"TNFSeW_DeISS203", "", kDeISS203},
    {"TNFSeW_Desenvolve203", "", kDesenvolve203},
    {"TNFSeW_Digifred200", "", kDigifred200},
    {"TNFSeW_DSF200", "", kDSF200},
    {"TNFSeW_EL204", "", kEL204},
    {"TNFSeW_Elmar202", "", {}},
    {"TNFSeW_Elotech203", "", kElotech203},
    {"TNFSeW_eReceita202", "", keReceita202},
    {"TNFSeW_Etherium203", "", kEtherium203},
    {"TNFSeW_Etherium204", "", kEtherium204},
    {"TNFSeW_fintelISS200", "", kfintelISS200},
    {"TNFSeW_fintelISS202", "", kfintelISS202},
    {"TNFSeW_fintelISS204", "", kfintelISS204},
    {"TNFSeW_Fiorilli200", "", kFiorilli200},
    {"TNFSeW_Fisco203", "", kFisco203},
    {"TNFSeW_GestaoISS202", "", kGestaoISS202},
    {"TNFSeW_Giss204", "", kGiss204},
    {"TNFSeW_GovDigital200", "", kGovDigital200},
    {"TNFSeW_HM2203", "", kHM2203},
    {"TNFSeW_iiBrasil204", "", kiiBrasil204},
    {"TNFSeW_Infisc201", "", kInfisc201},
    {"TNFSeW_Infisc203", "", kInfisc203},
    {"TNFSeW_Isaneto203", "", {}},
    {"TNFSeW_IPM204", "", kIPM204},
    {"TNFSeW_ISSCamacari201", "", kISSCamacari201},
    {"TNFSeW_ISSCampinas203", "TNFSeW_ISSDSF203", kISSCampinas203},
    {"TNFSeW_ISSDigital200", "", kISSDigital200},
    {"TNFSeW_ISSDSF203", "", kISSDSF203},
    {"TNFSeW_ISSe201", "", kISSe201},
    {"TNFSeW_ISSGoiania200", "", kISSGoiania200},
    {"TNFSeW_ISSJoinville204", "", kISSJoinville204},
    {"TNFSeW_ISSLegal203", "", {}},
    {"TNFSeW_ISSNet204", "", kISSNet204},
    {"TNFSeW_ISSPortoVelho200", "", kISSPortoVelho200},
    {"TNFSeW_ISSVitoria200", "", kISSVitoria200},
    {"TNFSeW_Libre204", "", kLibre204},
    {"TNFSeW_Link3200", "", kLink3200},
    {"TNFSeW_MegaSoft200", "", kMegaSoft200},
    {"TNFSeW_Mitra200", "", {}},
    {"TNFSeW_ModernizacaoPublica202", "", kModernizacaoPublica202},
    {"TNFSeW_NEAInformatica200", "", kNEAInformatica200},
    {"TNFSeW_NotaInteligente200", "", kNotaInteligente200},
    {"TNFSeW_Prodata201", "", kProdata201},
    {"TNFSeW_PRODAUB204", "", kPRODAUB204},
    {"TNFSeW_Pronim202", "", kPronim202},
    {"TNFSeW_PublicSoft203", "", kPublicSoft203},
    {"TNFSeW_RLZ203", "", kRLZ203},
    {"TNFSeW_Saatri201", "", kSaatri201},
    {"TNFSeW_Saatri203", "TNFSeW_Saatri201", kSaatri203},
    {"TNFSeW_SafeWeb200", "", kSafeWeb200},
    {"TNFSeW_SH3200", "", kSH3200},
    {"TNFSeW_Siam200", "", {}},
    {"TNFSeW_SiapNet200", "", {}},
    {"TNFSeW_SiapSistemas203", "", kSiapSistemas203},
    {"TNFSeW_SigCorp203", "", kSigCorp203},
    {"TNFSeW_SigCorp204", "", kSigCorp204},
    {"TNFSeW_Sigep200", "", kSigep200},
    {"TNFSeW_SilTecnologia203", "", kSilTecnologia203},
    {"TNFSeW_SimplISS203", "", kSimplISS203},
    {"TNFSeW_Sintese204", "", kSintese204},
    {"TNFSeW_SisPMJP202", "", kSisPMJP202},
    {"TNFSeW_Sistemas4R200", "", kSistemas4R200},
    {"TNFSeW_SmarAPD203", "", kSmarAPD203},
    {"TNFSeW_SmarAPD204", "", kSmarAPD204},
    {"TNFSeW_SSInformatica203", "", kSSInformatica203},
    {"TNFSeW_Sudoeste202", "", kSudoeste202},
    {"TNFSeW_SysISS202", "", kSysISS202},
    {"TNFSeW_SystemPro201", "", kSystemPro201},
    {"TNFSeW_TcheInfo204", "", kTcheInfo204},
    {"TNFSeW_Tecnos201", "", kTecnos201},
    {"TNFSeW_Tinus203", "", kTinus203},
    {"TNFSeW_Tiplan203", "", {}},
    {"TNFSeW_Tributus204", "", kTributus204},
    {"TNFSeW_VersaTecnologia200", "", kVersaTecnologia200},
    {"TNFSeW_VersaTecnologia201", "TNFSeW_VersaTecnologia200", kVersaTecnologia201},
    {"TNFSeW_VersaTecnologia202", "TNFSeW_VersaTecnologia200", kVersaTecnologia202},
    {"TNFSeW_VersaTecnologia204", "TNFSeW_VersaTecnologia200", kVersaTecnologia204},
    {"TNFSeW_Virtual202", "", kVirtual202},
    {"TNFSeW_WebISS202", "", kWebISS202},
};

}  // namespace

std::span<const TLinhaAjustes<TNFSeW_ABRASFv2>> TabelaAjustesABRASFv2() { return kTabela; }

void AplicarAjustesABRASFv2(TNFSeW_ABRASFv2& AEscritor, std::string_view AClasse) {
  AplicarAjustesDaClasse<W>(AEscritor, TabelaAjustesABRASFv2(), AClasse, AEscritor.Provider.GetConfigGeral().Params);
}


}  // namespace vero::documents::nfse
