#include "documents/core/vkteConversaoCTe.h"

#include "documents/core/ConversaoEnumerado.h"

namespace vero::documents::vkteConversaoCTe {

namespace {

template <typename E>
using L = TEnumCodigo<E>;

// ---- schemas, service layouts, versions, models and events ----

using SC = TSchemaCTe;
// Value names, in declaration order (the schema name is the name without "sch").
constexpr std::string_view kNomesSchemaCTe[] = {
    "schErro", "schCTe", "schCTeOS", "schGTVe", "schcancCTe", "schInutCTe", "schEventoCTe", "schCTeSimp",
    "schconsReciCTe", "schconsSitCTe", "schconsStatServCTe", "schconsCad", "schcteModalAereo",
    "schcteModalAquaviario", "schcteModalDutoviario", "schcteModalFerroviario", "schcteModalRodoviario",
    "schcteMultiModal", "schevEPECCTe", "schevCancCTe", "schevRegMultimodal", "schevCCeCTe", "schdistDFeInt",
    "schcteModalRodoviarioOS", "schevPrestDesacordo", "schevGTV", "schevCECTe", "schevCancCECTe",
    "schevCancPrestDesacordo", "schevIECTe", "schevCancIECTe", "schevVincPgto", "schevCancVincPgto"};
static_assert(std::size(kNomesSchemaCTe) == Ordinal(SC::schevCancVincPgto) + 1u);

using LO = TLayOutCTe;
// Service names; the two URL layouts have none.
constexpr L<LO> kServicos[] = {
    {LO::LayCTeRecepcao, "CTeRecepcao"},
    {LO::LayCTeRetRecepcao, "CTeRetRecepcao"},
    {LO::LayCTeCancelamento, "CTeCancelamento"},
    {LO::LayCTeInutilizacao, "CTeInutilizacao"},
    {LO::LayCTeConsulta, "CTeConsultaProtocolo"},
    {LO::LayCTeStatusServico, "CTeStatusServico"},
    {LO::LayCTeCadastro, "CTeConsultaCadastro"},
    {LO::LayCTeEvento, "RecepcaoEvento"},
    {LO::LayCTeEventoAN, "RecepcaoEventoAN"},
    {LO::LayCTeDistDFeInt, "CTeDistribuicaoDFe"},
    {LO::LayCTeRecepcaoOS, "CTeRecepcaoOS"},
    {LO::LayCTeRecepcaoSinc, "CTeRecepcaoSinc"},
    {LO::LayCTeRecepcaoGTVe, "CTeRecepcaoGTVe"},
    {LO::LayCTeRecepcaoSimp, "CTeRecepcaoSimp"},
};

// Request schema of each layout, by ordinal.
constexpr SC kSchemaLayOut[] = {
    SC::schCTe,       SC::schconsReciCTe, SC::schcancCTe,    SC::schInutCTe, SC::schconsSitCTe,
    SC::schconsStatServCTe, SC::schconsCad, SC::schEventoCTe, SC::schEventoCTe, SC::schdistDFeInt,
    SC::schCTeOS,     SC::schCTe,         SC::schGTVe,       SC::schErro,    SC::schErro,
    SC::schCTeSimp};
static_assert(std::size(kSchemaLayOut) == Ordinal(LO::LayCTeRecepcaoSimp) + 1u);

using VE = TVersaoCTe;
constexpr L<VE> kVersaoCTe[] = {{VE::ve200, "2.00"}, {VE::ve300, "3.00"}, {VE::ve400, "4.00"}};
constexpr double kVersaoCTeNumero[] = {2, 3, 4};
static_assert(std::size(kVersaoCTeNumero) == Ordinal(VE::ve400) + 1u);

using MO = TModeloCTe;
// Written codes with the model's name; read codes without the simplified
// CT-e, whose "57" would otherwise win over the CT-e's.
constexpr L<MO> kModeloCTe[] = {
    {MO::moCTe, "57", "CTe"}, {MO::moGTVe, "64", "GTVe"}, {MO::moCTeOS, "67", "CTeOS"}, {MO::moCTeSimp, "57", "CTeSimp"}};
constexpr L<MO> kModeloCTeLeitura[] = {{MO::moCTe, "57"}, {MO::moGTVe, "64"}, {MO::moCTeOS, "67"}};

using TE = TvknTpEvento;
constexpr L<TE> kTpEventoCTe[] = {
    {TE::teNaoMapeado, "-99999"},
    {TE::teCCe, "110110"},
    {TE::teCancelamento, "110111"},
    {TE::teEPEC, "110113"},
    {TE::teMultiModal, "110160"},
    {TE::teGTV, "110170"},
    {TE::teComprEntrega, "110180"},
    {TE::teCancComprEntrega, "110181"},
    {TE::tePrestDesacordo, "610110"},
    {TE::teMDFeAutorizado2, "310610"},
    {TE::teMDFeCancelado2, "310611"},
    {TE::teCancPrestDesacordo, "610111"},
    {TE::teInsucessoEntregaCTe, "110190"},
    {TE::teCancInsucessoEntregaCTe, "110191"},
    {TE::teRegistroPassagemMDFe, "510630"},
    {TE::teVinculoPgto, "110300"},
    {TE::teCancVinculoPgto, "110301"},
};

// ---- document, party and value codes ----

using FP = TvkteFormaPagamento;
constexpr L<FP> kFormaPagamento[] = {
    {FP::fpPago, "0", "PAGO"}, {FP::fpAPagar, "1", "A PAGAR"}, {FP::fpOutros, "2", "OUTROS"}};

using TC = TvkteTipoCTe;
constexpr L<TC> kTipoCTe[] = {{TC::tcNormal, "0", "NORMAL"},
                              {TC::tcComplemento, "1", "COMPLEMENTO"},
                              {TC::tcAnulacao, "2", "ANULAÇÃO"},
                              {TC::tcSubstituto, "3", "SUBSTITUTO"},
                              {TC::tcGTVe, "4", "GTVe"},
                              {TC::tcCTeSimp, "5", "CTe Simplificado"},
                              {TC::tcSubstCTeSimpl, "6", "CTe Simplificado Substituto"}};

using TS = TvkteTipoServico;
constexpr L<TS> kTpServ[] = {{TS::tsNormal, "0", "NORMAL"},
                             {TS::tsSubcontratacao, "1", "SUBCONTRATAÇÃO"},
                             {TS::tsRedespacho, "2", "REDESPACHO"},
                             {TS::tsIntermediario, "3", "REDESP. INTERMEDIÁRIO"},
                             {TS::tsMultimodal, "4", "VINC. A MULTIMODAL"},
                             {TS::tsTranspPessoas, "6", "TRANSP. PESSOAS"},
                             {TS::tsTranspValores, "7", "TRANSP. VALORES"},
                             {TS::tsExcessoBagagem, "8", "EXCESSO BAGAGEM"},
                             {TS::tsGTV, "9", "GTV"}};

using RT = TvkteRetira;
constexpr L<RT> kRetira[] = {{RT::rtSim, "0"}, {RT::rtNao, "1"}};

using TM = TvkteTomador;
constexpr L<TM> kTomador[] = {{TM::tmRemetente, "0", "REMETENTE"},
                              {TM::tmExpedidor, "1", "EXPEDIDOR"},
                              {TM::tmRecebedor, "2", "RECEBEDOR"},
                              {TM::tmDestinatario, "3", "DESTINATARIO"},
                              {TM::tmOutros, "4", "OUTROS"}};

using DP = TvkteTipoDataPeriodo;
constexpr L<DP> kDataPeriodo[] = {{DP::tdSemData, "0"},     {DP::tdNaData, "1"},    {DP::tdAteData, "2"},
                                  {DP::tdApartirData, "3"}, {DP::tdNoPeriodo, "4"}, {DP::tdNaoInformado, "-1"}};

using HI = TvkteTipoHorarioIntervalo;
constexpr L<HI> kHorarioIntervalo[] = {{HI::thSemHorario, "0"},     {HI::thNoHorario, "1"},
                                       {HI::thAteHorario, "2"},     {HI::thApartirHorario, "3"},
                                       {HI::thNoIntervalo, "4"},    {HI::thNaoInformado, "-1"}};

using TD = TvkteTipoDocumento;
constexpr L<TD> kTpDocumento[] = {{TD::tdDeclaracao, "00"}, {TD::tdDutoviario, "10"}, {TD::tdCFeSAT, "59"},
                                  {TD::tdNFCe, "65"},       {TD::tdOutros, "99"}};

using DA = TvkteTipoDocumentoAnterior;
constexpr L<DA> kTpDocumentoAnterior[] = {
    {DA::daCTRC, "00"}, {DA::daCTAC, "01"}, {DA::daACT, "02"},  {DA::daNF7, "03"},  {DA::daNF27, "04"},
    {DA::daCAN, "05"},  {DA::daCTMC, "06"}, {DA::daATRE, "07"}, {DA::daDTA, "08"},  {DA::daCAI, "09"},
    {DA::daCCPI, "10"}, {DA::daCA, "11"},   {DA::daTIF, "12"},  {DA::daBL, "13"},   {DA::daOutros, "99"}};

using NF = TvkteModeloNF;
constexpr L<NF> kModeloNF[] = {{NF::moNF011AAvulsa, "01"}, {NF::moNFProdutor, "04"}};
constexpr TTabelaTipada<NF, 2> kModeloNFTipada = {"TvkteModeloNF", {"01", "04"}};

using CR = TCRT;
constexpr L<CR> kCRT[] = {{CR::crtNenhum, ""},
                          {CR::crtSimplesNacional, "1"},
                          {CR::crtSimplesExcessoReceita, "2"},
                          {CR::crtRegimeNormal, "3"},
                          {CR::crtSimplesNacionalMEI, "4"}};

using RS = TvkteRspSeg;
constexpr L<RS> kRspSeg[] = {{RS::rsRemetente, "0", "REMETENTE"},     {RS::rsExpedidor, "1", "EXPEDIDOR"},
                             {RS::rsRecebedor, "2", "RECEBEDOR"},     {RS::rsDestinatario, "3", "DESTINATARIO"},
                             {RS::rsEmitenteCTe, "4", "EMITENTE"},    {RS::rsTomadorServico, "5", "TOMADOR SERVICO"}};

using ES = TEspecie;
constexpr L<ES> kEspecie[] = {{ES::teNumerario, "1"}, {ES::teCheque, "2"}, {ES::teMoeda, "3"}, {ES::teOutros, "4"}};

using NU = TtpNumerario;
constexpr L<NU> kNumerario[] = {{NU::tnNacional, "1"}, {NU::tnEstrangeiro, "2"}};

using CP = TtpComp;
constexpr L<CP> kComp[] = {{CP::tcCustodia, "1"}, {CP::tcEmbarque, "2"},  {CP::tcTempodeespera, "3"},
                           {CP::tcMalote, "4"},   {CP::tcAdValorem, "5"}, {CP::tcOutros, "6"}};

using MT = TtpMotivo;
constexpr L<MT> kMotivo[] = {{MT::tmNaoEncontrado, "1", "Não Encontrado"},
                             {MT::tmRecusa, "2", "Recusa"},
                             {MT::tmInexistente, "3", "Inexistente"},
                             {MT::tmOutro, "4", "Outro"}};

using PR = TtpPrest;
constexpr L<PR> kPrest[] = {{PR::tpTotal, "1"}, {PR::tpParcial, "2"}};

// ---- modal codes ----

using LT = TvkteLotacao;
constexpr L<LT> kLotacao[] = {{LT::ltNao, "0"}, {LT::ltSim, "1"}};

using PP = TvkteTipoPropriedade;
constexpr L<PP> kPropriedade[] = {{PP::tpProprio, "P"}, {PP::tpTerceiro, "T"}};

using VC = TvkteTipoVeiculo;
constexpr L<VC> kVeiculo[] = {{VC::tvTracao, "0"}, {VC::tvReboque, "1"}};

using FR = TtpFretamento;
constexpr L<FR> kFretamento[] = {{FR::tfNenhum, ""}, {FR::tfEventual, "1"}, {FR::tpContinuo, "2"}};

using DR = TvkteDirecao;
constexpr L<DR> kDirecao[] = {{DR::drNorte, "N"}, {DR::drLeste, "L"}, {DR::drSul, "S"}, {DR::drOeste, "O"}};

using TT = TvkteTipoTrafego;
constexpr L<TT> kTrafego[] = {
    {TT::ttProprio, "0"}, {TT::ttMutuo, "1"}, {TT::ttRodoferroviario, "2"}, {TT::ttRodoviario, "3"}};

using TF = TvkteTrafegoMutuo;
constexpr L<TF> kTrafegoMutuo[] = {{TF::tmOrigem, "1"}, {TF::tmDestino, "2"}};

using UM = TpUniMed;
constexpr L<UM> kUniMed[] = {
    {UM::umKG, "1"}, {UM::umKGG, "2"}, {UM::umLitros, "3"}, {UM::umTI, "4"}, {UM::umUnidades, "5"}};

using IM = TpInfManu;
constexpr L<IM> kInfManu[] = {
    {IM::imCEEAV, "01"},  {IM::imAPCDEA, "02"}, {IM::imDUD, "03"},    {IM::imAPDENR, "04"}, {IM::imAPQI, "05"},
    {IM::imGSR, "06"},    {IM::imNR, "07"},     {IM::imAPCC, "08"},   {IM::imAAGA, "09"},   {IM::imPI965, "10"},
    {IM::imPI966, "11"},  {IM::imPI967, "12"},  {IM::imPI968, "13"},  {IM::imPI969, "14"},  {IM::imPI970, "15"},
    {IM::imOUTRO, "99"}};
// The layout 2.00 codes: the six PI values have none.
constexpr L<IM> kInfManuV2[] = {{IM::imCEEAV, "1"}, {IM::imAPCDEA, "2"}, {IM::imDUD, "3"}, {IM::imAPDENR, "4"},
                                {IM::imAPQI, "5"},  {IM::imGSR, "6"},    {IM::imNR, "7"},  {IM::imAPCC, "8"},
                                {IM::imAAGA, "9"},  {IM::imOUTRO, "99"}};

constexpr TTabelaTipada<TclassDuto, 4> kClassDuto = {"TclassDuto", {"", "1", "2", "3"}};
constexpr TTabelaTipada<TtpContratacao, 4> kTpContratacao = {"TtpContratacao", {"", "1", "2", "3"}};
static_assert(Ordinal(TclassDuto::tcdOleoduto) + 1u == kClassDuto.Codigos.size() && ListaCompleta(kClassDuto));
static_assert(Ordinal(TtpContratacao::tcCapacidadeSaida) + 1u == kTpContratacao.Codigos.size() &&
              ListaCompleta(kTpContratacao));

using NG = TvknindNegociavel;
constexpr L<NG> kNegociavel[] = {{NG::inNaoNegociavel, "0"}, {NG::inNegociavel, "1"}};

}  // namespace

// ---- schemas, service layouts, versions, models and events ----

std::string SchemaCTeToStr(TSchemaCTe valor) { return std::string(kNomesSchemaCTe[Ordinal(valor)].substr(3)); }

std::string LayOutCTeToServico(TLayOutCTe valor) { return EnumeradoVarToStr(valor, kServicos); }

TLayOutCTe ServicoToLayOutCTe(bool& ok, std::string_view servico) { return StrToEnumeradoVar(ok, servico, kServicos); }

TSchemaCTe LayOutCTeToSchema(TLayOutCTe valor) {
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < std::size(kSchemaLayOut) ? kSchemaLayOut[i] : SC::schErro;
}

VERO_CONVERSORES_LISTA(TVersaoCTe, VersaoCTe, kVersaoCTe)

double VersaoCTeToDbl(TVersaoCTe valor) { return kVersaoCTeNumero[Ordinal(valor)]; }

TVersaoCTe DblToVersaoCTe(bool& ok, double versao) {
  ok = true;
  for (std::size_t i = 0; i < std::size(kVersaoCTeNumero); ++i)
    if (versao == kVersaoCTeNumero[i]) return static_cast<TVersaoCTe>(i);
  ok = false;
  return VE::ve200;
}

std::string VersaoModalCTeToStr(TVersaoCTe versao, [[maybe_unused]] TvknModal modal) {
  return VersaoCTeToStr(versao);
}

std::string ModeloCTeToStr(TModeloCTe valor) { return EnumeradoVarToStr(valor, kModeloCTe); }
TModeloCTe StrToModeloCTe(bool& ok, std::string_view texto) { return StrToEnumeradoVar(ok, texto, kModeloCTeLeitura); }
std::string ModeloCTeToNome(TModeloCTe valor) { return EnumeradoVarToDescStr(valor, kModeloCTe); }

TvknTpEvento StrToTpEventoCTe(bool& ok, std::string_view codigo) { return StrToEnumeradoVar(ok, codigo, kTpEventoCTe); }

// ---- document, party and value codes ----

VERO_CONVERSORES_LISTA(TvkteFormaPagamento, TpFormaPagamento, kFormaPagamento)
std::string TpFormaPagamentoToDescStr(TvkteFormaPagamento valor) { return EnumeradoVarToDescStr(valor, kFormaPagamento); }
VERO_CONVERSORES_LISTA(TvkteTipoCTe, TipoCTe, kTipoCTe)
std::string TipoCTeToDescStr(TvkteTipoCTe valor) { return EnumeradoVarToDescStr(valor, kTipoCTe); }
VERO_CONVERSORES_LISTA(TvkteTipoServico, TpServ, kTpServ)
std::string TpServToDescStr(TvkteTipoServico valor) { return EnumeradoVarToDescStr(valor, kTpServ); }
VERO_CONVERSORES_LISTA(TvkteRetira, TpRetira, kRetira)
VERO_CONVERSORES_LISTA(TvkteTomador, TpTomador, kTomador)
std::string TpTomadorToDescStr(TvkteTomador valor) { return EnumeradoVarToDescStr(valor, kTomador); }
VERO_CONVERSORES_LISTA(TvkteTipoDataPeriodo, TpDataPeriodo, kDataPeriodo)
VERO_CONVERSORES_LISTA(TvkteTipoHorarioIntervalo, TpHorarioIntervalo, kHorarioIntervalo)
VERO_CONVERSORES_LISTA(TvkteTipoDocumento, TpDocumento, kTpDocumento)
VERO_CONVERSORES_LISTA(TvkteTipoDocumentoAnterior, TpDocumentoAnterior, kTpDocumentoAnterior)

std::string TpModeloNFToStr(TvkteModeloNF valor) { return EnumeradoTipadoToStr(valor, kModeloNFTipada); }
TvkteModeloNF StrToTpModeloNF(bool& ok, std::string_view texto) { return StrToEnumeradoVar(ok, texto, kModeloNF); }
TvkteModeloNF StrToTpModeloNF(std::string_view texto) { return StrToEnumeradoTipado(texto, kModeloNFTipada); }

VERO_CONVERSORES_LISTA(TCRT, CRTCTe, kCRT)
VERO_CONVERSORES_LISTA(TvkteRspSeg, TpRspSeg, kRspSeg)
std::string TpRspSegToDescStr(TvkteRspSeg valor) { return EnumeradoVarToDescStr(valor, kRspSeg); }
VERO_CONVERSORES_LISTA(TEspecie, Especie, kEspecie)
VERO_CONVERSORES_LISTA(TtpNumerario, TpNumerario, kNumerario)
VERO_CONVERSORES_LISTA(TtpComp, TpComp, kComp)
VERO_CONVERSORES_LISTA(TtpMotivo, TpMotivo, kMotivo)
std::string TpMotivoToDescStr(TtpMotivo valor) { return EnumeradoVarToDescStr(valor, kMotivo); }
VERO_CONVERSORES_LISTA(TtpPrest, TpPrest, kPrest)

// ---- modal codes ----

VERO_CONVERSORES_LISTA(TvkteLotacao, TpLotacao, kLotacao)
VERO_CONVERSORES_LISTA(TvkteTipoPropriedade, TpPropriedade, kPropriedade)
VERO_CONVERSORES_LISTA(TvkteTipoVeiculo, TpVeiculo, kVeiculo)
VERO_CONVERSORES_LISTA(TtpFretamento, TpFretamento, kFretamento)
VERO_CONVERSORES_LISTA(TvkteDirecao, TpDirecao, kDirecao)
VERO_CONVERSORES_LISTA(TvkteTipoTrafego, TpTrafego, kTrafego)
VERO_CONVERSORES_LISTA(TvkteTrafegoMutuo, TrafegoMutuo, kTrafegoMutuo)
VERO_CONVERSORES_LISTA(TpUniMed, TpUniMed, kUniMed)

std::string TpInfManuToStr(TpInfManu valor) { return EnumeradoVarToStr(valor, kInfManuV2); }
TpInfManu StrToTpInfManu(bool& ok, std::string_view texto) { return StrToEnumeradoVar(ok, texto, kInfManu); }
TpInfManu StrToTpInfManuV2(bool& ok, std::string_view texto) { return StrToEnumeradoVar(ok, texto, kInfManuV2); }

std::string ClassDutoToStr(TclassDuto valor) { return EnumeradoTipadoToStr(valor, kClassDuto); }
TclassDuto StrToClassDuto(std::string_view texto) { return StrToEnumeradoTipado(texto, kClassDuto); }
std::string TpContratacaoToStr(TtpContratacao valor) { return EnumeradoTipadoToStr(valor, kTpContratacao); }
TtpContratacao StrToTpContratacao(std::string_view texto) { return StrToEnumeradoTipado(texto, kTpContratacao); }

VERO_CONVERSORES_LISTA(TvknindNegociavel, indNegociavel, kNegociavel)

}  // namespace vero::documents::vkteConversaoCTe
