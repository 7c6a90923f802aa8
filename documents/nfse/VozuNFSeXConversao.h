#pragma once
// Enumerations of the NFS-e family and their code texts, the provider
// names, small helpers the NFS-e layers share and the IBGE <-> TOM
// municipality codes.
//
// Two shapes of converter:
// * list shape: StrToXxx(ok, text) compares without regard to letter case
//   (ASCII and accented Latin letters of UTF-8; blanks and accents count),
//   never raises, and gives ok = false and the list's first value for an
//   unknown text; XxxToStr gives "" for a value the list lacks.
// * table shape: StrToXxx(text) compares exactly and raises EVozuException
//   "Valor string inválido para <type>: <text>"; XxxToStr gives the code.
// Enumerations are ordinals from 0 in declaration order.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::documents::VozuNFSeXConversao {

// ======== the generic look-ups ========

// Text to value over two parallel lists: the value of the LAST code equal to
// the text (letter case ignored); ok is false when the result is -1, and the
// result is then the first value. Raises nothing.
int StrToEnumeradoNFSe(bool& ok, std::string_view texto, std::span<const std::string_view> codigos,
                       std::span<const int> valores);
// Value to text: the code of the LAST position holding the value, else "".
std::string EnumeradoToStrNFSe(int valor, std::span<const std::string_view> codigos, std::span<const int> valores);

// ======== providers and sending mode ========

enum class TnfseProvedor : uint8_t {
  proNenhum, proPadraoNacional, proAbaco, proABase, proActcon, proAdm, proADPM, proAEG, proAgili, proAspec,
  proAssessorPublico, proAsten, proBauhaus, proBetha, proBHISS, proBWSistemas, proCenti, proCIGA, proCitta,
  proConam, proContass, proCoplan, proCTA, proCTAConsult, proDataSmart, proDBSeller, proDeISS, proDesenvolve,
  proDigifred, proDSF, proeGoverneISS, proeISS, proEL, proElmar, proEloTech, proEquiplano, proeReceita,
  proEtherium, proFacundo, proFGMaiss, profintelISS, proFiorilli, proFisco, proFISSLex, proFuturize, proGeisWeb,
  progeNFe, proGestaoISS, proGiap, proGinfes, proGiss, proGovBR, proGovDigital, proGoverna, proHM2, proHorus,
  proiiBrasil, proInfisc, proIntertec, proIPM, proIsaneto, proISSBarueri, proISSCamacari, proISSCambe,
  proISSCampinas, proISSCuritiba, proISSDigital, proISSDSF, proISSe, proISSFortaleza, proISSGoiania, proISSIntel,
  proISSJoinville, proISSLegal, proISSLencois, proISSMap, proISSNatal, proISSNet, proISSPortoVelho, proISSRecife,
  proISSRio, proISSSalvador, proISSSaoPaulo, proISSSJP, proISSVitoria, proKalana, proLexsom, proLibre, proLink3,
  proMegaSoft, proMetropolisWeb, proMitra, proModernizacaoPublica, proNEAInformatica, proNFEletronica,
  proNFSeBrasil, proNotaInteligente, proPrescon, proPriMax, proProdata, proPRODAUB, proPronim, proPublica,
  proPublicSoft, proRLZ, proSam, proSaatri, proSafeWeb, proSH3, proSiam, proSiapNet, proSiappa, proSiapSistemas,
  proSiat, proSigCorp, proSigep, proSigISS, proSigISSWeb, proSilTecnologia, proSimple, proSimplISS, proSintese,
  proSisPMJP, proSistemas4R, proSmarAPD, proSmart4, proSoftPlan, proSpeedGov, proSSInformatica, proSudoeste,
  proSysISS, proSystemPro, proTcheInfo, proTecnos, proThema, proTinus, proTiplan, proTributus,
  proVersaTecnologia, proVirtual, proWebFisco, proWebISS, proXTRTecnologia
};
inline constexpr int kQuantosProvedores = 143;

// The value's name ("proBetha"); "" for a value outside the enumeration.
std::string_view NomeProvedor(TnfseProvedor valor);
// "pro" + the name, ASCII letters folded; proNenhum when none is equal.
TnfseProvedor StrToProvedor(std::string_view nome);

enum class TmodoEnvio : uint8_t { meAutomatico, meLoteAssincrono, meLoteSincrono, meUnitario, meTeste };
std::string ModoEnvioToStr(TmodoEnvio valor);

// ======== helpers ========

// The description of a service item in "TabServicos.txt" beside the
// program, or "".
std::string ObterDescricaoServico(std::string_view codigo);
// State code (2 digits) + "YYMM" + text + third number (2 digits) + second
// number (15 digits).
std::string MontarChaveNFSe(int32_t codigoUF, vero::rtl::TDateTime data, std::string_view texto, int64_t numero,
                            int32_t modelo);
// The content of element tag (or the whole element when manterTag).
std::string ObterConteudoTag(std::string_view xml, std::string_view tag, bool manterTag, bool aceitaPrefixo);

// ======== enumerations without converters here ========

enum class TStatusRPS : uint8_t { srNormal, srCancelado };
// A batch's situation as the systems report it.
enum class TSituacaoLoteRps : uint8_t {
  slNaoRecebido, slNaoProcessado, slProcessadoErro, slProcessadoSucesso, slProcessadoAviso, slEmProcessamento,
  slValidado, slImportado
};
enum class TtpXML : uint8_t { txmlRPS, txmlNFSe, txmlEspelho };
enum class TAssinaturas : uint8_t { taConfigProvedor, taAssinar, taNaoAssinar };
enum class TTipoDANFSE : uint8_t { tpGeral, tpPadraoNacional };
enum class TnfseExigibilidadeISS : uint8_t {
  exiExigivel, exiNaoIncidencia, exiIsencao, exiExportacao, exiImunidade, exiSuspensaDecisaoJudicial,
  exiSuspensaProcessoAdministrativo, exiISSFixo
};
enum class TnfseRegimeEspecialTributacao : uint8_t {
  retNenhum, retMicroempresaMunicipal, retEstimativa, retSociedadeProfissionais, retCooperativa,
  retMicroempresarioIndividual, retMicroempresarioEmpresaPP, retLucroReal, retLucroPresumido, retSimplesNacional,
  retImune, retEmpresaIndividualRELI, retEmpresaPP, retMicroEmpresario, retOutros, retMovimentoMensal,
  retISSQNAutonomos, retISSQNSociedade, retNotarioRegistrador, retTribFaturamentoVariavel, retFixo, retIsencao,
  retExigibSuspensaJudicial, retExigibSuspensaAdm
};
enum class TnfseSimNao : uint8_t { snSim, snNao };
enum class TTipoTributacaoRPS : uint8_t {
  ttTribnoMun, ttTribforaMun, ttTribnoMunIsento, ttTribforaMunIsento, ttTribnoMunImune, ttTribforaMunImune,
  ttTribnoMunSuspensa, ttTribforaMunSuspensa, ttExpServicos, ttSimplesNacional, ttRetidonoMun
};
// tsTibutadaNoTomador is the value's name in the layouts' code, kept.
enum class TSituacaoTrib : uint8_t {
  tsTributadaNoPrestador, tsTibutadaNoTomador, tsIsenta, tsImune, tsNaoTributada, tsFixo, tsOutroMunicipio
};
enum class TMetodo : uint8_t {
  tmRecepcionar, tmConsultarSituacao, tmConsultarLote, tmConsultarNFSePorRps, tmConsultarNFSe,
  tmConsultarNFSePorFaixa, tmConsultarNFSeServicoPrestado, tmConsultarNFSeServicoTomado, tmCancelarNFSe, tmGerar,
  tmGerarLote, tmRecepcionarSincrono, tmSubstituirNFSe, tmAbrirSessao, tmFecharSessao, tmTeste, tmTodos,
  tmGerarToken, tmEnviarEvento, tmConsultarEvento, tmConsultarDFe, tmConsultarParam, tmConsultarSeqRps,
  tmConsultarLinkNFSe, tmConsultarNFSePorChave, tmObterDANFSE
};
enum class TFormatoDiscriminacao : uint8_t { fdNenhum, fdConsolidado, fdTabulado, fdJson };
enum class TIndicacaoCpfCnpj : uint8_t { iccCPF, iccCNPJ, iccNaoInformado };
enum class TtpDedRed : uint8_t {
  drAlimentacao, drMateriais, drProducaoExt, drReembolso, drRepasseConsorciado, drRepassePlanoSaude, drServicos,
  drSubEmpreitada, drProfissionalParceiro, drOutrasDeducoes
};
enum class TindCompGov : uint8_t { icgNenhum, icgSim, icgNao };

// ======== list shape, first group ========

#define VERO_NFSE_LISTA(Tipo, Nome)             \
  std::string Nome##ToStr(Tipo valor);          \
  Tipo StrTo##Nome(bool& ok, std::string_view texto);

enum class TStatusNFSe : uint8_t { snNormal, snCancelado, snSubstituido };
VERO_NFSE_LISTA(TStatusNFSe, StatusNFSe)
enum class TTipoEmissao : uint8_t { teNormalNFSe, teContigenciaNFSe };
VERO_NFSE_LISTA(TTipoEmissao, TipoEmissao)
enum class TEmpreitadaGlobal : uint8_t { EgConstrucaoCivil, EgOutros };
VERO_NFSE_LISTA(TEmpreitadaGlobal, EmpreitadaGlobal)
enum class TVersaoNFSe : uint8_t { ve100, ve101, ve102, ve103, ve200, ve201, ve202, ve203, ve204, ve302 };
VERO_NFSE_LISTA(TVersaoNFSe, VersaoNFSe)
enum class TnfseFrete : uint8_t { tfPrestador, tfTomador };
VERO_NFSE_LISTA(TnfseFrete, TipoFrete)
enum class TnfseCanhoto : uint8_t { tcNenhum, tcCabecalho, tcRodape };
VERO_NFSE_LISTA(TnfseCanhoto, Canhoto)
enum class TRegRec : uint8_t {
  regNenhum, regMovimento, regCancelado, regIsento, regImune, regNaoIncidencia, regEstimativa, regSocLiberal,
  regSimplesNacional, regMEI
};
VERO_NFSE_LISTA(TRegRec, RegRec)
enum class TFrmRec : uint8_t {
  frmNenhum, frmNormal, frmRetidoNaFonte, frmSimplesNacional, frmFixoAnual, frmSemRecolhimento,
  frmDevidoOutroMunicipio, frmFixoMensal
};
VERO_NFSE_LISTA(TFrmRec, FrmRec)
enum class TOperacao : uint8_t {
  toSemDeducao, toComDeducaoMateriais, toImuneIsenta, toDevolucaoSimplesRemessa, toIntermediacao
};
VERO_NFSE_LISTA(TOperacao, OperacaoNFSe)
enum class TUnidade : uint8_t {
  tuHora, tuQtde, tuMetroQuadrado, tuMetro, tuUnidadeMigrada5, tuMetroCubico, tuQuilo
};
VERO_NFSE_LISTA(TUnidade, Unidade)
enum class TtpConsulta : uint8_t {
  tcPorNumero, tcPorFaixa, tcPorPeriodo, tcServicoPrestado, tcServicoTomado, tcPorCodigoVerificacao, tcPorChave
};
VERO_NFSE_LISTA(TtpConsulta, tpConsulta)
enum class TtpPeriodo : uint8_t { tpEmissao, tpCompetencia };
TtpPeriodo StrTotpPeriodo(bool& ok, std::string_view texto);
enum class TtpRetorno : uint8_t { trXml, trPDF };
TtpRetorno StrTotpRetorno(bool& ok, std::string_view texto);
enum class TTipoLancamento : uint8_t {
  tlDevidoNoMunicPrestador, tlDevidoNoMunicTomador, tlSimplesNacional, tlIsentoImune, tlCancelado
};
VERO_NFSE_LISTA(TTipoLancamento, TipoLancamento)
enum class TtpEmit : uint8_t { tePrestador, teTomador, teIntermediario };
VERO_NFSE_LISTA(TtpEmit, tpEmit)
enum class TOptanteSN : uint8_t { osnNaoOptante, osnOptanteMEI, osnOptanteMEEPP };
VERO_NFSE_LISTA(TOptanteSN, OptanteSN)
std::string OptanteSNToDesc(TOptanteSN valor);
enum class TRegimeApuracaoSN : uint8_t { raFederaisMunicipalpeloSN, raFederaisSN, raFederaisMunicipalforaSN };
VERO_NFSE_LISTA(TRegimeApuracaoSN, RegimeApuracaoSN)
enum class TcMotivo : uint8_t { cmDesenquadramento, cmEnquadramento, cmInclusao, cmExclusao, cmRejeicao, cmOutros };
VERO_NFSE_LISTA(TcMotivo, cMotivo)
enum class TmdPrestacao : uint8_t {
  mpDesconhecido, mpTransfronteirico, mpConsumoBrasil, mpMovimentoTempPessoasFisicas, mpConsumoExterior, mpNenhum
};
VERO_NFSE_LISTA(TmdPrestacao, mdPrestacao)
enum class TvincPrest : uint8_t {
  vpSemVinculo, vpControlada, vpControladora, vpColigada, vpMatriz, vpFilial, vpOutro, vpDesconhecido
};
VERO_NFSE_LISTA(TvincPrest, vincPrest)
enum class TmecAFComexP : uint8_t {
  mapsDesconhecido, mapsNenhum, mapsACC, mapsACE, mapsBNDESPos, mapsBNDESPre, mapsFGE, mapsPROEXEqual,
  mapsPROEXFinanc
};
VERO_NFSE_LISTA(TmecAFComexP, mecAFComexP)
enum class TmecAFComexT : uint8_t {
  matsDesconhecido, matsNenhum, matsAdmPublica, matsAlugueis, matsArredondamento, matsComissao, matsDespesas,
  matsEventosFIFASubsidiaria, matsEventosFIFA, matsFretes, matsMaterialAeronautico, matsPromocaoBens,
  matsPromocaoTuristicos, matsPromocaoBrasilExt, matsPromocaoServicoExt, matsRECINE, matsRECOPA, matsPatentes,
  matsREICOMP, matsREIDI, matsREPENEC, matsREPES, matsRETAERO, matsRETID, matsRoyalties, matsServicosAvaliacao,
  matsZPE
};
VERO_NFSE_LISTA(TmecAFComexT, mecAFComexT)
enum class TMovTempBens : uint8_t { mtDesconhecido, mtNao, mtVincDeclImport, mtVincDeclExport };
VERO_NFSE_LISTA(TMovTempBens, MovTempBens)
enum class Tcateg : uint8_t { cLocacao, cSubLocacao, cArrendamento, cDireitoPassagem, cPermissao };
VERO_NFSE_LISTA(Tcateg, categ)
enum class Tobjeto : uint8_t { oFerrovia, oRodovia, oPostes, oCabos, oDutos, oCondutos };
VERO_NFSE_LISTA(Tobjeto, objeto)
enum class TcategVeic : uint8_t {
  cvDesconhecido, cvAutomovel, cvCaminhao, cvAutomovelComSemiReboque, cvCaminhaoComSemiReboque,
  cvAutomovelComReboque, cvCaminhaoComReboque, cvCaminhaoTratorComSemiReboque, cvMotocicleta, cvVeiculoEspecial,
  cvVeiculoIsento
};
VERO_NFSE_LISTA(TcategVeic, categVeic)
enum class Trodagem : uint8_t { trSimples, trDupla };
VERO_NFSE_LISTA(Trodagem, rodagem)
enum class TtribISSQN : uint8_t { tiOperacaoTributavel, tiImunidade, tiExportacao, tiNaoIncidencia };
VERO_NFSE_LISTA(TtribISSQN, tribISSQN)
enum class TtpImunidade : uint8_t {
  timNenhum, timImunidade, timPatrimonio, timTemplos, timPatrimonioPartidos, timLivros, timFonogramas
};
VERO_NFSE_LISTA(TtpImunidade, tpImunidade)

// ======== nature of operation (table shape) ========

enum class TnfseNaturezaOperacao : uint8_t {
  no0, no1, no2, no3, no4, no5, no6, no7, no8, no9, no10, no11, no12, no13, no14, no15, no17, no18, no50, no51,
  no52, no53, no54, no55, no56, no57, no58, no59, no60, no61, no62, no63, no64, no65, no66, no67, no68, no69, no70,
  no71, no72, no78, no79, no81, no91, no101, no102, no103, no104, no105, no106, no107, no108, no109, no110, no111,
  no112, no113, no114, no115, no116, no117, no118, no119, no121, no200, no201, no202, no203, no300, no301, no302,
  no304, no305, no400, no401, no501, no511, no512, no515, no521, no522, no539, no541, no549, no551, no601, no602,
  no603, no611, no612, no613, no615, no616, no621, no622, no701, no702, no704, no705, no711, no712, no901, no902,
  no911, no912, no921, no931, no951, no952, no971, no981, no991, noNenhum
};
std::string NaturezaOperacaoToStr(TnfseNaturezaOperacao valor);
// Leaves ok as it was; raises on an unknown text.
TnfseNaturezaOperacao StrToNaturezaOperacao(bool& ok, std::string_view texto);

// ======== list shape, second group ========

enum class TtpRetISSQN : uint8_t { trNaoRetido, trRetidoPeloTomador, trRetidoPeloIntermediario };
VERO_NFSE_LISTA(TtpRetISSQN, tpRetISSQN)
enum class TtpBM : uint8_t { tbIsencao, tbReducaoBCperc, tbReducaoBCvalor, tbAliquota, tbNenhum };
VERO_NFSE_LISTA(TtpBM, tpBM)
enum class TtpSusp : uint8_t { tsNenhum, tsDecisaoJudicial, tsProcessoAdm };
VERO_NFSE_LISTA(TtpSusp, tpSusp)
enum class TCST : uint8_t {
  cstVazio, cst00, cst01, cst02, cst03, cst04, cst05, cst06, cst07, cst08, cst09, cst49, cst50, cst51, cst52,
  cst53, cst54, cst55, cst56, cst60, cst61, cst62, cst63, cst64, cst65, cst66, cst67, cst70, cst71, cst72, cst73,
  cst74, cst75, cst98, cst99
};
VERO_NFSE_LISTA(TCST, CST)
enum class TCSTPis : uint8_t {
  cstPisVazio, cstPis00, cstPis01, cstPis02, cstPis03, cstPis04, cstPis05, cstPis06, cstPis07, cstPis08,
  cstPis09, cstPis49
};
VERO_NFSE_LISTA(TCSTPis, CSTPis)
enum class TtpRetPisCofins : uint8_t {
  trpiscofinscsllNaoRetido, trpcRetido, trpcNaoRetido, trpiscofinscsllRetido, trpiscofinsRetidocsllNaoRetido,
  trPisRetidoCofinsCsllNaoRetido, trCofinsRetidoPisCsllNaoRetido, trCofinsCsllRetidoPisNaoRetido,
  trCsllRetidoPisCofinsNaoRetido, trPisCsllRetidoCofinsNaoRetido
};
VERO_NFSE_LISTA(TtpRetPisCofins, tpRetPisCofins)
std::string tpRetPisCofinsToDesc(TtpRetPisCofins valor);
enum class TindTotTrib : uint8_t { indNao, indSim };
VERO_NFSE_LISTA(TindTotTrib, indTotTrib)
enum class TambGer : uint8_t { agPrefeitura, agSistemaNacional };
VERO_NFSE_LISTA(TambGer, ambGer)
std::string ambGerToDesc(TambGer valor);
enum class TtpEmis : uint8_t { tePadraoNacional, teProprio };
VERO_NFSE_LISTA(TtpEmis, tpEmis)
enum class TprocEmi : uint8_t { peWebService, peWebFisco, peAppFisco };
VERO_NFSE_LISTA(TprocEmi, procEmi)
enum class TtpEvento : uint8_t {
  teCancelamento, teCancelamentoSubstituicao, teAnaliseParaCancelamento, teCancelamentoDeferido,
  teCancelamentoIndeferido, teConfirmacaoPrestador, teConfirmacaoTomador, teConfirmacaoIntermediario,
  teConfirmacaoTacita, teRejeicaoPrestador, teRejeicaoTomador, teRejeicaoIntermediario, teAnulacaoRejeicao,
  teCancelamentoPorOficio, teBloqueioPorOficio, teDesbloqueioPorOficio, teNenhum
};
VERO_NFSE_LISTA(TtpEvento, tpEvento)
std::string tpEventoToDesc(TtpEvento valor);
enum class TParamMunic : uint8_t {
  pmAliquota, pmHistoricoAliquota, pmConvenio, pmRegimesEspeciais, pmRetencoes, pmBeneficios
};
std::string ParamMunicToStr(TParamMunic valor);
enum class TLayoutNFSe : uint8_t { lnfsProvedor, lnfsPadraoNacionalv1, lnfsPadraoNacionalv101 };
VERO_NFSE_LISTA(TLayoutNFSe, LayoutNFSe)
enum class TNaoNIF : uint8_t { tnnNaoInformado, tnnDispensado, tnnNaoExigencia };
VERO_NFSE_LISTA(TNaoNIF, NaoNIF)
enum class TLocalPrestacao : uint8_t { lpMunicipio, lpForaMunicipio };
VERO_NFSE_LISTA(TLocalPrestacao, LocalPrestacao)

#undef VERO_NFSE_LISTA

// ======== table shape, second group ========

#define VERO_NFSE_TABELA(Tipo, Nome)            \
  std::string Nome##ToStr(Tipo valor);          \
  Tipo StrTo##Nome(std::string_view texto);

enum class TLogradouroLocalPrestacaoServico : uint8_t { llpTomador, llpPrestador };
TLogradouroLocalPrestacaoServico StrToLogradouroLocalPrestacaoServico(std::string_view texto);
enum class TcMotivoEmisTI : uint8_t { meNenhum, meImportacao, meObrigadoEmitir, meEmitidoPorRecusa, meEmitidoPorRejeitar };
VERO_NFSE_TABELA(TcMotivoEmisTI, cMotivoEmisTI)
enum class TLayout : uint8_t { loABRASF, loProprio, loPadraoNacional };
std::string LayoutToStr(TLayout valor);
enum class TServicoAPIPadraoNacional : uint8_t {
  sConsultarNFSeRPS, sConsultarNFSePorChave, sEnviarEvento, sConsultarEvento, sConsultarDFe, sConsultarParam,
  sObterDANFSE
};
TServicoAPIPadraoNacional StrToServicoAPIPadraoNacional(std::string_view texto);
enum class TIdLocalIncidencia : uint8_t {
  liMunicipio, liMunicipioAdquirente, liLocalEntrega, liLocalPrestacao, liLocalEvento, liLocalImovel,
  liLocalIncidenciaIBS, liViaExplorada
};
VERO_NFSE_TABELA(TIdLocalIncidencia, IdLocalIncidencia)
enum class TfinNFSe : uint8_t { fnfsRegular, fnfsCredito, fnfsDebito };
VERO_NFSE_TABELA(TfinNFSe, finNFSe)
std::string finNFSeToDesc(TfinNFSe valor);
enum class TindFinal : uint8_t { ifSim, ifNao };
std::string indFinalToStr(TindFinal valor);
// A text of blanks only reads as ifNao.
TindFinal StrToindFinal(std::string_view texto);
enum class TindDest : uint8_t { idTomadorAdquirenteDestinatarioIguais, idTomadorAdquirenteIguais };
VERO_NFSE_TABELA(TindDest, indDest)
enum class TtipoChaveDFe : uint8_t { tcNFSe, tcNFe, tcCTe, tcOutro };
VERO_NFSE_TABELA(TtipoChaveDFe, tipoChaveDFe)
enum class TtpReeRepRes : uint8_t { trrr01, trrr02, trrr03, trrr04, trrr99 };
VERO_NFSE_TABELA(TtpReeRepRes, tpReeRepRes)
enum class TtpOperGovNFSe : uint8_t {
  togNenhum, togFornecimento, togRecebimentoPag, togFornecimentoRealizado, togRecebimentoPagPosterior,
  togFornecimentoRecebimento
};
VERO_NFSE_TABELA(TtpOperGovNFSe, tpOperGovNFSe)

#undef VERO_NFSE_TABELA

// The situation of a national NFS-e by its status code; other codes give
// their digits.
std::string cStatToDesc(int32_t cStat);

// ======== municipality codes ========

// IBGE code to four-digit TOM text; "" for a code without row, its own
// digits from 1 to 9999. Raises nothing.
std::string CodIBGEToCodTOM(int32_t codIBGE);
// TOM text to IBGE code as text, "-1" without row. A text that is no number
// counts as 0 (a row).
std::string CodTOMToCodIBGE(std::string_view codTOM);

}  // namespace vero::documents::VozuNFSeXConversao
