#include "documents/core/VozuDFeConversao.h"

#include <algorithm>
#include <array>

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::VozuDFeConversao {

namespace {

template <typename E, std::size_t N>
using Tabela = TTabelaTipada<E, N>;

// Every code table has one entry per value: a wrong count fails the build.
#define VERO_TABELA(nome, Tipo, ultimo, ...)                                       \
  constexpr Tabela<Tipo, std::size_t(Ordinal(Tipo::ultimo)) + 1> nome = {#Tipo, {__VA_ARGS__}}; \
  static_assert(ListaCompleta(nome), #nome " is short of entries")

VERO_TABELA(kTipoImpressao, TVozuTipoImpressao, tiMsgEletronica, "0", "1", "2", "3", "4", "5");
VERO_TABELA(kTipoAmbiente, TVozuTipoAmbiente, taHomologacao, "1", "2");
VERO_TABELA(kTipoEmissao, TVozuTipoEmissao, teOffLine, "1", "2", "3", "4", "5", "6", "7", "8", "9");
VERO_TABELA(kProcessoEmissao, TVozuProcessoEmissao, peProvedorAssinaturaAutorizacao, "0", "1", "2", "3", "4");
VERO_TABELA(kModal, TModal, mdMultimodal, "01", "02", "03", "04", "05", "06");
VERO_TABELA(kIndicador, TIndicador, tiNao, "1", "0");
VERO_TABELA(kIndicadorEx, TIndicadorEx, tieNao, "", "1", "0");
VERO_TABELA(kSituacaoDFe, TSituacaoDFe, snEncerrado, "1", "2", "3", "4");
VERO_TABELA(kTipoNFe, TTipoNFe, tnSaida, "0", "1");
VERO_TABELA(kOrigemMercadoria, TOrigemMercadoria, oeVazio, "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "");
VERO_TABELA(kCSOSNIcms, TCSOSNIcms, csosn900, "", "101", "102", "103", "201", "202", "203", "300", "400", "500",
            "900");
// CST of ICMS: written codes, then read codes (partition, pass-on and the
// other State's ICMS only from their own codes).
VERO_TABELA(kCSTIcmsEscrita, TCSTIcms, cstPart20, "", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60",
            "70", "80", "81", "90", "90", "SN", "10", "90", "41", "60", "02", "15", "53", "61", "01", "12", "13",
            "14", "21", "72", "73", "74", "20");
VERO_TABELA(kCSTIcmsLeitura, TCSTIcms, cstPart20, "", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60",
            "70", "80", "81", "90", "91", "SN", "10part", "90part", "41rep", "60rep", "02", "15", "53", "61", "01",
            "12", "13", "14", "21", "72", "73", "74", "20part");
#define VERO_CST_PIS_COFINS                                                                                   \
  "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56", "60", \
      "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"
VERO_TABELA(kCSTPis, TCSTPis, pis99, VERO_CST_PIS_COFINS);
VERO_TABELA(kCSTCofins, TCSTCofins, cof99, VERO_CST_PIS_COFINS);
#undef VERO_CST_PIS_COFINS
VERO_TABELA(kTipoRodado, TTipoRodado, trOutros, "00", "01", "02", "03", "04", "05", "06");
VERO_TABELA(kTipoCarroceria, TTipoCarroceria, tcSider, "00", "01", "02", "03", "04", "05");
VERO_TABELA(kTpIntegra, TtpIntegra, tiPagNaoIntegrado, "", "1", "2");
VERO_TABELA(kUnidTransp, TUnidTransp, utOutros, "1", "2", "3", "4", "5", "6", "7");
VERO_TABELA(kUnidCarga, TUnidCarga, ucOutros, "1", "2", "3", "4");
VERO_TABELA(kTpProp, TtpProp, tpOutros, "0", "1", "2");
VERO_TABELA(kUnidMed, TUnidMed, uMMBTU, "00", "01", "02", "03", "04", "05");
VERO_TABELA(kTipoNavegacao, TTipoNavegacao, tnCabotagem, "0", "1");
VERO_TABELA(kIndIEDest, TindIEDest, inNaoContribuinte, "1", "2", "9");
VERO_TABELA(kRegTribISSQN, TRegTribISSQN, RTISSNenhum, "1", "2", "3", "4", "5", "6", "0");
VERO_TABELA(kIndIncentivo, TindIncentivo, iiNao, "1", "2");
VERO_TABELA(kTpEnteGov, TtpEnteGov, tcgComiteGestorIBS, "", "1", "2", "3", "4", "5", "6");
VERO_TABELA(kTpOperGov, TtpOperGov, togRecebimentoPagFornecPosterior, "", "1", "2", "3", "4");
VERO_TABELA(kCSTIBSCBS, TCSTIBSCBS, cst830, "", "000", "010", "011", "200", "220", "221", "222", "400", "410",
            "510", "515", "550", "620", "800", "810", "811", "820", "830");
VERO_TABELA(kCCredPres, TcCredPres, cp13, "", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
            "12", "13");
VERO_TABELA(kIndAceitacao, TIndAceitacao, iaAceite, "0", "1");

#undef VERO_TABELA

// Event code and name of every TVozuTipoEvento, in value order.
struct TEvento {
  TVozuTipoEvento Valor;
  std::string_view Codigo;
  std::string_view Nome;
};

using TE = TVozuTipoEvento;
constexpr TEvento kEventos[] = {
    {TE::teNaoMapeado, "-99999", "NaoMapeado"},
    {TE::teCCe, "110110", "CCe"},
    {TE::teCancelamento, "110111", "Cancelamento"},
    {TE::teManifDestConfirmacao, "210200", "ManifDestConfirmacao"},
    {TE::teManifDestCiencia, "210210", "ManifDestCiencia"},
    {TE::teManifDestDesconhecimento, "210220", "ManifDestDesconhecimento"},
    {TE::teManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada"},
    {TE::teEncerramento, "110112", "Encerramento"},
    {TE::teEPEC, "110113", "EPEC"},
    {TE::teInclusaoCondutor, "110114", "InclusaoCondutor"},
    {TE::teMultiModal, "110160", "MultiModal"},
    {TE::teRegistroPassagem, "310620", "RegistroPassagem"},
    {TE::teRegistroPassagemBRId, "510620", "RegistroPassagemBRId"},
    {TE::teEPECNFe, "110140", "EPECNFe"},
    {TE::teRegistroCTe, "610600", "RegistroCTe"},
    {TE::teRegistroPassagemNFeCancelado, "610501", "RegistroPassagemNFeCancelado"},
    {TE::teRegistroPassagemNFeRFID, "610550", "RegistroPassagemNFeRFID"},
    {TE::teCTeCancelado, "610601", "CTeCancelado"},
    {TE::teMDFeCancelado, "610611", "MDFeCancelado"},
    {TE::teVistoriaSuframa, "990900", "VistoriaSuframa"},
    {TE::tePedProrrog1, "111500", "PedProrrog1"},
    {TE::tePedProrrog2, "111501", "PedProrrog2"},
    {TE::teCanPedProrrog1, "111502", "CanPedProrrog1"},
    {TE::teCanPedProrrog2, "111503", "CanPedProrrog2"},
    {TE::teEventoFiscoPP1, "411500", "EventoFiscoPP1"},
    {TE::teEventoFiscoPP2, "411501", "EventoFiscoPP2"},
    {TE::teEventoFiscoCPP1, "411502", "EventoFiscoCPP1"},
    {TE::teEventoFiscoCPP2, "411503", "EventoFiscoCPP2"},
    {TE::teRegistroPassagemNFe, "610500", "RegistroPassagemNFe"},
    {TE::teConfInternalizacao, "990910", "ConfInternalizacao"},
    {TE::teCTeAutorizado, "000000", "CTeAutorizado"},
    {TE::teMDFeAutorizado, "610610", "MDFeAutorizado"},
    {TE::tePrestDesacordo, "610110", "PrestDesacordo"},
    {TE::teGTV, "110170", "GTV"},
    {TE::teMDFeAutorizado2, "310610", "MDFeAutorizado2"},
    {TE::teNaoEmbarque, "110115", "NaoEmbarque"},
    {TE::teMDFeCancelado2, "310611", "MDFeCancelado2"},
    {TE::teMDFeAutorizadoComCTe, "610614", "MDFeAutorizadoComCTe"},
    {TE::teRegPasNfeProMDFe, "610510", "RegPasNfeProMDFe"},
    {TE::teRegPasNfeProMDFeCte, "610514", "RegPasNfeProMDFeCte"},
    {TE::teRegPasAutMDFeComCte, "610554", "RegPasAutMDFeComCte"},
    {TE::teCancelamentoMDFeAutComCTe, "610615", "CancelamentoMDFeAutComCTe"},
    {TE::teAverbacaoExportacao, "790700", "AverbacaoExportacao"},
    {TE::teAutCteComplementar, "240130", "AutCteComplementar"},
    {TE::teCancCteComplementar, "240131", "CancCteComplementar"},
    {TE::teCTeSubstituicao, "240140", "CTeSubstituicao"},
    {TE::teCTeAnulacao, "240150", "CTeAnulacao"},
    {TE::teLiberacaoEPEC, "240160", "LiberacaoEPEC"},
    {TE::teLiberacaoPrazoCanc, "240170", "LiberacaoPrazoCanc"},
    {TE::teAutorizadoRedespacho, "440130", "AutorizadoRedespacho"},
    {TE::teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
    {TE::teAutorizadoSubcontratacao, "440150", "AutorizadoSubcontratacao"},
    {TE::teautorizadoServMultimodal, "440160", "AutorizadoServMultimodal"},
    {TE::teCancSubst, "110112", "CancelamentoPorSubstituicao"},
    {TE::teAlteracaoPoltrona, "110116", "AlteracaoPoltrona"},
    {TE::teComprEntrega, "110180", "ComprEntrega"},
    {TE::teCancComprEntrega, "110181", "CancComprEntrega"},
    {TE::teInclusaoDFe, "110115", "InclusaoDFe"},
    {TE::teAutorizadoSubstituicao, "240140", "AutorizadoSubstituicao"},
    {TE::teAutorizadoAjuste, "240150", "AutorizadoAjuste"},
    {TE::teLiberacaoPrazoCancelado, "240170", "LiberacaoPrazoCancelado"},
    {TE::tePagamentoOperacao, "110116", "PagamentoOperacao"},
    {TE::teExcessoBagagem, "110117", "ExcessoBagagem"},
    {TE::teEncerramentoFisco, "310112", "EncerramentoFisco"},
    {TE::teComprEntregaNFe, "110130", "ComprEntregaNFe"},
    {TE::teCancComprEntregaNFe, "110131", "CancComprEntregaNFe"},
    {TE::teAtorInteressadoNFe, "110150", "AtorInteressadoNFe"},
    {TE::teComprEntregaCTe, "610130", "ComprEntregaCTe"},
    {TE::teCancComprEntregaCTe, "610131", "CancComprEntregaCTe"},
    {TE::teConfirmaServMDFe, "110117", "ConfirmaServMDFe"},
    {TE::teAlteracaoPagtoServMDFe, "110118", "AlteracaoPagtoServMDFe"},
    {TE::teCancPrestDesacordo, "610111", "CancPrestDesacordo"},
    {TE::teInsucessoEntregaCTe, "110190", "InsucessoEntregaCTe"},
    {TE::teCancInsucessoEntregaCTe, "110191", "CancInsucessoEntregaCTe"},
    {TE::teInsucessoEntregaNFe, "110192", "InsucessoEntregaNFe"},
    {TE::teCancInsucessoEntregaNFe, "110193", "CancInsucessoEntregaNFe"},
    {TE::teConcFinanceira, "110750", "ConcFinanceira"},
    {TE::teCancConcFinanceira, "110751", "CancConcFinanceira"},
    {TE::teRegistroPassagemMDFe, "510630", "RegistroPassagemMDFe"},
    {TE::teCancGenerico, "110001", "CancGenerico"},
    {TE::tePagIntegLibCredPresAdq, "112110", "PagIntegLibCredPresAdq"},
    {TE::teImporALCZFM, "112120", "ImporALCZFM"},
    {TE::tePerecPerdaRouboFurtoTranspContratFornec, "112130", "PerecPerdaRouboFurtoTranspContratFornec"},
    {TE::teFornecNaoRealizPagAntec, "112140", "FornecNaoRealizPagAntec"},
    {TE::teSolicApropCredPres, "211110", "SolicApropCredPres"},
    {TE::teDestItemConsPessoal, "211120", "DestItemConsPessoal"},
    {TE::tePerecPerdaRouboFurtoTranspContratAqu, "211124", "PerecPerdaRouboFurtoTranspContratAqu"},
    {TE::teAceiteDebitoApuracaoNotaCredito, "211128", "AceiteDebitoApuracaoNotaCredito"},
    {TE::teImobilizacaoItem, "211130", "ImobilizacaoItem"},
    {TE::teSolicApropCredCombustivel, "211140", "SolicApropCredCombustivel"},
    {TE::teSolicApropCredBensServicos, "211150", "SolicApropCredBensServicos"},
    {TE::teManifPedTransfCredIBSSucessao, "212110", "ManifPedTransfCredIBSSucessao"},
    {TE::teManifPedTransfCredCBSSucessao, "212120", "ManifPedTransfCredCBSSucessao"},
    {TE::teAtualizacaoDataPrevisaoEntrega, "112150", "AtualizacaoDataPrevisaoEntrega"},
    {TE::teVinculoPgto, "110300", "VinculoPagamento"},
    {TE::teCancVinculoPgto, "110301", "CancVinculoPgto"},
};

constexpr bool EventosEmOrdem() {
  for (std::size_t i = 0; i < std::size(kEventos); ++i)
    if (Ordinal(kEventos[i].Valor) != i) return false;
  return std::size(kEventos) == 96;
}
static_assert(EventosEmOrdem(), "one event row per value, in value order");

constexpr std::string_view kSchemaDFe[] = {
    "schresNFe",  "schresEvento", "schprocNFe",        "schprocEventoNFe", "schresCTe",  "schprocCTe",
    "schprocCTeOS", "schprocEventoCTe", "schresMDFe",  "schprocMDFe",      "schprocEventoMDFe", "schresBPe",
    "schprocBPe", "schprocEventoBPe", "schprocGTVe",   "schprocCTeSimp"};
static_assert(std::size(kSchemaDFe) == Ordinal(TSchemaDFe::schprocCTeSimp) + 1u);

}  // namespace

const std::string_view kUFs[27] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                   "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

#define VERO_DFE_CONVERSORES(Tipo, Nome, tabela)                                                               \
  std::string Nome##ToStr(Tipo valor) { return EnumeradoTipadoToStr(valor, tabela); }                        \
  bool TryStrTo##Nome(Tipo& valor, std::string_view texto) { return TryStrToEnumeradoTipado(valor, texto, tabela); } \
  Tipo StrTo##Nome(std::string_view texto) { return StrToEnumeradoTipado(texto, tabela); }

VERO_DFE_CONVERSORES(TVozuTipoImpressao, TipoImpressao, kTipoImpressao)
VERO_DFE_CONVERSORES(TVozuTipoAmbiente, TipoAmbiente, kTipoAmbiente)
VERO_DFE_CONVERSORES(TVozuProcessoEmissao, ProcessoEmissao, kProcessoEmissao)
VERO_DFE_CONVERSORES(TModal, Modal, kModal)
VERO_DFE_CONVERSORES(TIndicador, Indicador, kIndicador)
VERO_DFE_CONVERSORES(TIndicadorEx, IndicadorEx, kIndicadorEx)
VERO_DFE_CONVERSORES(TTipoRodado, TipoRodado, kTipoRodado)
VERO_DFE_CONVERSORES(TTipoCarroceria, TipoCarroceria, kTipoCarroceria)
VERO_DFE_CONVERSORES(TUnidTransp, UnidTransp, kUnidTransp)
VERO_DFE_CONVERSORES(TUnidCarga, UnidCarga, kUnidCarga)
VERO_DFE_CONVERSORES(TtpProp, tpProp, kTpProp)
VERO_DFE_CONVERSORES(TUnidMed, UnidMed, kUnidMed)
VERO_DFE_CONVERSORES(TTipoNavegacao, TipoNavegacao, kTipoNavegacao)
VERO_DFE_CONVERSORES(TindIEDest, indIEDest, kIndIEDest)
VERO_DFE_CONVERSORES(TtpEnteGov, tpEnteGov, kTpEnteGov)
VERO_DFE_CONVERSORES(TtpOperGov, tpOperGov, kTpOperGov)
VERO_DFE_CONVERSORES(TCSTIBSCBS, CSTIBSCBS, kCSTIBSCBS)
VERO_DFE_CONVERSORES(TcCredPres, cCredPres, kCCredPres)
VERO_DFE_CONVERSORES(TIndAceitacao, IndAceitacao, kIndAceitacao)

#undef VERO_DFE_CONVERSORES

bool TryStrToTipoEmissao(TVozuTipoEmissao& valor, std::string_view texto) {
  return TryStrToEnumeradoTipado(valor, texto, kTipoEmissao);
}
TVozuTipoEmissao StrToTipoEmissao(std::string_view texto) { return StrToEnumeradoTipado(texto, kTipoEmissao); }

std::string CSTICMSToStr(TCSTIcms valor) { return EnumeradoTipadoToStr(valor, kCSTIcmsEscrita); }
bool TryStrToCSTICMS(TCSTIcms& valor, std::string_view texto) {
  return TryStrToEnumeradoTipado(valor, texto, kCSTIcmsLeitura);
}
TCSTIcms StrToCSTICMS(std::string_view texto) { return StrToEnumeradoTipado(texto, kCSTIcmsLeitura); }

std::string TipoEventoToStr(TVozuTipoEvento valor) {
  return std::string(kEventos[Ordinal(valor)].Codigo);
}
std::string TipoEventoToDescricao(TVozuTipoEvento valor) {
  return std::string(kEventos[Ordinal(valor)].Nome);
}

std::string SituacaoDFeToStr(TSituacaoDFe valor) { return EnumeradoTipadoToStr(valor, kSituacaoDFe); }
std::string TipoNFeToStr(TTipoNFe valor) { return EnumeradoTipadoToStr(valor, kTipoNFe); }
std::string OrigemMercadoriaToStr(TOrigemMercadoria valor) { return EnumeradoTipadoToStr(valor, kOrigemMercadoria); }
std::string CSOSNIcmsToStr(TCSOSNIcms valor) { return EnumeradoTipadoToStr(valor, kCSOSNIcms); }
std::string tpIntegraToStr(TtpIntegra valor) { return EnumeradoTipadoToStr(valor, kTpIntegra); }
std::string RegTribISSQNToStr(TRegTribISSQN valor) { return EnumeradoTipadoToStr(valor, kRegTribISSQN); }
std::string indIncentivoToStr(TindIncentivo valor) { return EnumeradoTipadoToStr(valor, kIndIncentivo); }
std::string CSTPISToStr(TCSTPis valor) { return EnumeradoTipadoToStr(valor, kCSTPis); }
std::string CSTCOFINSToStr(TCSTCofins valor) { return EnumeradoTipadoToStr(valor, kCSTCofins); }

std::string_view SchemaDFeNome(TSchemaDFe valor) { return kSchemaDFe[Ordinal(valor)]; }
std::string SchemaDFeToStr(TSchemaDFe valor) { return std::string(SchemaDFeNome(valor).substr(3)); }

std::string CSOSNIcmsToGrupo(TCSOSNIcms valor) {
  using C = TCSOSNIcms;
  switch (valor) {
    case C::csosn101: return "101";
    case C::csosn102:
    case C::csosn103:
    case C::csosn300:
    case C::csosn400: return "102";
    case C::csosn201: return "201";
    case C::csosn202:
    case C::csosn203: return "202";
    case C::csosn500: return "500";
    case C::csosn900: return "900";
    case C::csosnVazio: break;
  }
  return "";
}

int StrToEnumerado(bool& found, std::string_view texto, std::span<const std::string_view> codigos,
                   std::span<const int> valores) {
  const std::size_t n = std::min(codigos.size(), valores.size());
  for (std::size_t i = 0; i < n; ++i)
    if (codigos[i] == texto) {
      found = true;
      return valores[i];
    }
  found = false;
  return valores.empty() ? 0 : valores[0];
}

std::string EnumeradoToStr(int valor, std::span<const std::string_view> codigos, std::span<const int> valores) {
  std::string_view r;
  const std::size_t n = std::min(codigos.size(), valores.size());
  for (std::size_t i = 0; i < n; ++i)
    if (valores[i] == valor) r = codigos[i];
  return std::string(r);
}

}  // namespace vero::documents::VozuDFeConversao
