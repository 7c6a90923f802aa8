#pragma once
// eSocial codes: the web-service layouts, schemas, layout versions and event
// types with the event-information matrix, then the field codes of the
// events (header, registration and employer; worker, contract and working
// time; remuneration, income tax, production and benefits; health, safety,
// leave and training; processes and termination).
//
// Field codes use index lists: XxxToStr gives the code at the value's
// ordinal; StrToXxx(ok, text) gives the value of the first code equal to the
// text (letter case ignored, nothing trimmed) with ok = true, or the type's
// first value with ok = false; it never raises. A few converters trim first
// (said where declared). The converters over typed tables (the versions and
// the field codes marked "exact") take no ok flag, compare exactly and raise
// EVozuException "Valor string inválido para <type>: <text>"; the type name
// of the message is the one given with the table, not always the C++ name.
// Some types convert in one direction only, as the events use them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vero::documents::vkesConversaoeSocial {

// ---- converter declarations (one line per type below) ----

// XxxToStr(value) and StrToXxx(ok, text).
#define VERO_ESOCIAL_PAR(Tipo, Nome)  \
  std::string Nome##ToStr(Tipo valor); \
  Tipo StrTo##Nome(bool& ok, std::string_view texto);
// XxxToStr(value) only.
#define VERO_ESOCIAL_PARA_TEXTO(Tipo, Nome) std::string Nome##ToStr(Tipo valor);
// StrToXxx(ok, text) only.
#define VERO_ESOCIAL_DO_TEXTO(Tipo, Nome) Tipo StrTo##Nome(bool& ok, std::string_view texto);
// Exact: XxxToStr(value) and a raising StrToXxx(text).
#define VERO_ESOCIAL_TIPADO(Tipo, Nome) \
  std::string Nome##ToStr(Tipo valor);   \
  Tipo StrTo##Nome(std::string_view texto);
// Exact: a raising StrToXxx(text) only.
#define VERO_ESOCIAL_TIPADO_DO_TEXTO(Tipo, Nome) Tipo StrTo##Nome(std::string_view texto);

// ======== layouts, schemas, versions and event types ========

enum class TLayOuteSocial : uint8_t {
  LayEnvioLoteEventos, LayConsultaLoteEventos, LayConsultaIdentEventos, LayDownloadEventos
};

enum class TeSocialSchema : uint8_t {
  schErro, schConsultaLoteEventos, schEnvioLoteEventos, schevtAdesao, schevtAdmissao, schevtAdmPrelim,
  schevtAfastTemp, schevtAltCadastral, schevtAltContratual, schevtAqProd, schevtAvPrevio, schevtBasesTrab,
  schevtCdBenefIn, schevtCadInicial, schevtCAT, schevtBenPrRP, schevtComProd, schevtContratAvNP,
  schevtContrSindPatr, schevtConvInterm, schevtCS, schevtDeslig, schevtExclusao, schevtExpRisco,
  schevtFechaEvPer, schevtInfoComplPer, schevtInfoEmpregador, schevtInsApo, schevtIrrf, schevtIrrfBenef,
  schevtMonit, schevtPgtos, schevtReabreEvper, schevtReintegr, schevtRemun, schevtRmnRPPS, schevtTabAmbiente,
  schevtTabCargo, schevtTabCarreira, schevtTabEstab, schevtTabFuncao, schevtTabHorTur, schevtTabLotacao,
  schevtTabOperPort, schevtTabProcesso, schevtTabRubrica, schevtTotConting, schevtTSVAltContr,
  schevtTSVInicio, schevtTSVTermino, schRetornoEnvioLoteEventos, schRetornoEvento,
  schRetornoProcessamentoLote, schConsultaIdentEventos, schDownloadEventos, schEvtToxic, schEvtTreiCap,
  schevtCdBenefAlt, schevtCdBenIn, schevtCessao, schevtCdBenAlt, schevtReativBen, schevtCdBenTerm,
  schNaoIdentificado, schevtProcTrab, schevtContProc, schEvtConsolidContProc, schevtInfoIR,
  schevtExcProcTrab, schevtCdBenPrRP
};

// Ordered: code compares ordinals ("veS01_00_00 or later").
enum class TVersaoeSocial : uint8_t {
  ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00, veS01_01_00, veS01_02_00, veS01_03_00
};

enum class TEmpregador : uint8_t {
  tePessoaJuridica, teOrgaoPublico, tePessoaFisica, teOrgaoPublicoExecutivoFederal,
  teOrgaoPublicoLegislativoFederal, teOrgaoPublicoJudiciarioFederal, teOrgaoPublicoAutonomoFederal, teUniao
};

enum class TeSocialEventos : uint8_t {
  eseEnvioLote, eseRetornoLote, eseEnvioConsulta, eseRetornoConsulta, eseEnvioConsultaIdentEvt,
  eseRetornoConsultaIdentEvt, eseEnvioDownloadEvt, eseRetornoDownloadEvt
};

// Declaration order is not the order of the codes (S-2100 after S-1080,
// S-2231 after S-4999 ...): the event models store these ordinals.
enum class TTipoEvento : uint8_t {
  teS1000, teS1005, teS1010, teS1020, teS1030, teS1035, teS1040, teS1050, teS1060, teS1070, teS1080, teS2100,
  teS1200, teS1202, teS1207, teS1210, teS1220, teS1250, teS1260, teS1270, teS1280, teS1295, teS1298, teS1299,
  teS1300, teS2190, teS2200, teS2205, teS2206, teS2210, teS2220, teS2230, teS2240, teS2245, teS2250, teS2260,
  teS2298, teS2299, teS2300, teS2305, teS2306, teS2399, teS2400, teS3000, teS4000, teS4999, teS2231, teS5002,
  teS5003, teS5011, teS5012, teS5013, teS2221, teS2405, teS2410, teS5001, teS2416, teS2418, teS2420, teS2500,
  teS2501, teS2555, teS3500, teS5501, teS5503, teS8299, teConsultaIdentEventos, teConsultaLoteEventos,
  teDownloadEventos, teEnvioLoteEventos, teErro, teRetornoEnvioLoteEventos, teRetornoEvento,
  teRetornoProcessamentoLote, teInsApo, teAdesao, teCadInicial, teASO, teNaoIdentificado
};

// One row of the event-information matrix: the XML element (and INI
// section) name of an event within a range of layout versions.
struct TRecMatrixEventoInfo {
  TTipoEvento TipoEvento;
  std::string_view Codigo;
  TVersaoeSocial VersaoInicial;  // both ends included
  TVersaoeSocial VersaoFinal;
  std::string_view Extra;
  std::string_view NomeEvento;
  TeSocialSchema Schema;
  std::string_view NomeEvento2;
  std::string_view Observacao;
};

extern const std::array<TRecMatrixEventoInfo, 63> MatrixEventoInfo;

// The key column of LocalizarMatrixEvento.
enum class TColunaMatrixEvento : uint8_t {
  cmeTipoEvento,  // key: a TTipoEvento value name ("teS1000")
  cmeCodigo,
  cmeExtra,
  cmeNomeEvento,
  cmeSchema,      // key: a TeSocialSchema value name ("schevtRemun")
  cmeNomeEvento2
};

// Service name of the service-address settings ("EnviarLoteEventos" ...).
std::string LayOuteSocialToServico(TLayOuteSocial valor);
TLayOuteSocial ServicoToLayOuteSocial(bool& ok, std::string_view servico);
TeSocialSchema LayOuteSocialToSchema(TLayOuteSocial valor);
// The value's name without "sch", case kept ("evtRemun", "EvtToxic").
std::string SchemaeSocialToStr(TeSocialSchema valor);

// Settings form ("S01_00_00").
std::string VersaoeSocialToTexto(TVersaoeSocial valor);
TVersaoeSocial TextoToVersaoeSocial(std::string_view texto);
// Last segment of the event namespaces ("v_S_01_00_00").
std::string VersaoeSocialToStr(TVersaoeSocial valor);
TVersaoeSocial StrToVersaoeSocial(std::string_view texto);
double VersaoeSocialToDbl(TVersaoeSocial valor);

// Event code ("S-1000"); teNaoIdentificado is the empty text.
std::string TipoEventoESocialToStr(TTipoEvento valor);
TTipoEvento StrToTipoEventoESocial(bool& ok, std::string_view texto);
TeSocialSchema TipoEventoToSchemaeSocial(TTipoEvento valor, TVersaoeSocial versao);
// Element name of the matrix row of the event within the version; "" when
// there is none.
std::string TipoEventoToStrEvento(TTipoEvento valor, TVersaoeSocial versao);
// The event of the first INI section of a text: ok = false and
// teNaoIdentificado without a section name, teErro for a name no row of the
// version carries.
TTipoEvento StringINIToTipoEvento(bool& ok, std::string_view texto, TVersaoeSocial versao);
// The event of the element holding the last Id attribute before the
// signature, with the same results as the INI reader.
TTipoEvento StringXMLToTipoEvento(bool& ok, std::string_view texto, TVersaoeSocial versao);
// The first row whose key column equals the key exactly and whose range
// holds the version; else a row of teErro, schErro, empty texts and
// veS01_00_00 as both versions.
TRecMatrixEventoInfo LocalizarMatrixEvento(TColunaMatrixEvento coluna, std::string_view chave,
                                           TVersaoeSocial versao);

// ======== header, registration and employer codes ========

enum class tpProcEmi : uint8_t {
  peAplicEmpregador, peAplicGovSimplPessoaFisica, peAplicGovWebEmpregador, peAplicGovSimplPessoaJuridica,
  peAplicGovJudiciario, peAplicGovJuntaComercial, peAplicGovMovelDomestico
};
VERO_ESOCIAL_PAR(tpProcEmi, ProcEmiESocial)

enum class tpTpInsc : uint8_t { tiCNPJ, tiCPF, tiCAEPF, tiCNO, tiCGC, tiCEI };
VERO_ESOCIAL_PAR(tpTpInsc, TpInsc)

enum class tpIndRetificacao : uint8_t { ireOriginal, ireRetificacao };
VERO_ESOCIAL_PAR(tpIndRetificacao, IndRetif)

enum class tpIndApuracao : uint8_t { iapuMensal, iapuAnual };
VERO_ESOCIAL_PAR(tpIndApuracao, IndApuracao)

// The INI key ModoLancamento: "inclusao", "alteracao", "exclusao".
enum class tpModoLancamento : uint8_t { mlInclusao, mlAlteracao, mlExclusao };
VERO_ESOCIAL_DO_TEXTO(tpModoLancamento, ModoLancamento)

// From text: a blank text gives tpNao with ok = true; other texts are
// looked up untrimmed.
enum class tpSimNao : uint8_t { tpSim, tpNao };
VERO_ESOCIAL_PAR(tpSimNao, SimNao)

enum class tpSimNaoFacultativo : uint8_t { snfNada, snfSim, snfNao };
VERO_ESOCIAL_PAR(tpSimNaoFacultativo, SimNaoFacultativo)

enum class tpSimFacultativo : uint8_t { sfNada, sfSim };
VERO_ESOCIAL_PARA_TEXTO(tpSimFacultativo, SimFacultativo)

enum class tpClassTrib : uint8_t {
  ct00, ct01, ct02, ct03, ct04, ct06, ct07, ct08, ct09, ct10, ct11, ct13, ct14, ct21, ct22, ct60, ct70, ct80,
  ct85, ct99
};
VERO_ESOCIAL_PAR(tpClassTrib, ClassTrib)

enum class tpIndCoop : uint8_t {
  icNaoCooperativa, icCooperativaTrabalho, icCooperativaProducao, icOutrasCooperativas
};
VERO_ESOCIAL_PAR(tpIndCoop, IndCoop)

enum class tpIndConstr : uint8_t { iconNaoConstrutora, iconConstrutora };
VERO_ESOCIAL_PAR(tpIndConstr, IndConstr)

enum class tpIndDesFolha : uint8_t { idfNaoAplicavel, idfEmpresaEnquadrada, idfMunicipioEnquadrado };
VERO_ESOCIAL_PAR(tpIndDesFolha, IndDesFolha)

enum class tpIndOptRegEletron : uint8_t { iorNaoOptou, iorOptou };
VERO_ESOCIAL_PAR(tpIndOptRegEletron, IndOptRegEletron)

// icpNenhum has no code: it writes the empty text and reads from a blank
// text (ok = true); other texts are looked up untrimmed in "1", "2".
enum class tpIndOpcCP : uint8_t { icpComercializacao, icpFolhaPagamento, icpNenhum };
VERO_ESOCIAL_PAR(tpIndOpcCP, IndOpcCP)

enum class tpAliqRat : uint8_t { arat1, arat2, arat3 };
VERO_ESOCIAL_PAR(tpAliqRat, AliqRat)

enum class tpTpProc : uint8_t { tpAdministrativo, tpJudicial, tpNumeroBeneficio, tpFAP };
VERO_ESOCIAL_PAR(tpTpProc, TpProc)

enum class tpIndAcordoIsenMulta : uint8_t { iaimSemAcordo, iaimComAcordo };
VERO_ESOCIAL_PAR(tpIndAcordoIsenMulta, IndAcordoIsenMulta)

enum class tpIndSubstPatr : uint8_t { ispNenhum, ispIntegralmenteSubstituida, ispParcialmenteSubstituida };
VERO_ESOCIAL_PAR(tpIndSubstPatr, IndSubstPatr)

// The first value writes the empty text (its code "0" still reads) and
// reads from a blank text (ok = true).
enum class tpTpCaepf : uint8_t { tcNenhum, tcContribIndividual, tcProdutorRural, tcSeguradoEspecial };
VERO_ESOCIAL_PAR(tpTpCaepf, TpCaepf)

// As tpTpCaepf.
enum class tpIndSubstPatrObra : uint8_t { ispoNenhum, ispoSubstituida, ispoNaoSubstituida };
VERO_ESOCIAL_PAR(tpIndSubstPatrObra, IndSubstPatrObra)

enum class tpTpInscContratante : uint8_t { ticCNPJ, ticCPF };
VERO_ESOCIAL_PAR(tpTpInscContratante, TpInscContrat)

enum class tpTpInscProprietario : uint8_t { tipCNPJ, tipCPF };
VERO_ESOCIAL_PAR(tpTpInscProprietario, TpInscProp)

enum class tpTpRubr : uint8_t { trVencimento, trDesconto, trInformativa, trInformativaDedutora };
VERO_ESOCIAL_PAR(tpTpRubr, TpRubr)

enum class tpTpInscAmbTab : uint8_t { atCNPJ, atCAEPF };

// ======== worker, contract and working-time codes ========

enum class tpTpPlanRP : uint8_t {
  prpSemSegregacao, prpFundoCapitalizacao, prpFundoReparticao, prpMantidoTesouro, prpNenhum
};
VERO_ESOCIAL_PAR(tpTpPlanRP, TpPlanRP)

enum class tpTpRegTrab : uint8_t { trtNenhum, trtCLT, trtEstatutario };
VERO_ESOCIAL_PAR(tpTpRegTrab, TpRegTrab)

enum class tpTpRegPrev : uint8_t { rpNenhum, rpRGPS, rpRPPS, rpExterior };
VERO_ESOCIAL_PAR(tpTpRegPrev, TpRegPrev)

// tpRegPrev of the groups of workers without an employment link.
enum class tpTpRegPrevTSV : uint8_t { rptNenhum, rptRGPS, rptRPPS, rptExterior };
VERO_ESOCIAL_PAR(tpTpRegPrevTSV, TpRegPrevTSV)

enum class tpIndAdmissao : uint8_t { iadNormal, iadAcaoFiscal, iadDecisaoJudicial };
VERO_ESOCIAL_PAR(tpIndAdmissao, IndAdmissao)

enum class tpTpAdmissao : uint8_t { tadm1, tadm2, tadm3, tadm4, tadm5, tadm6, tadm7 };
VERO_ESOCIAL_PAR(tpTpAdmissao, TpAdmissao)

enum class tpTpRegJor : uint8_t { rjSubmetidoHorario, rjAtividadeExterna, rjFuncaoGerencia, rjTeletrabalho };
VERO_ESOCIAL_PAR(tpTpRegJor, TpRegJor)

enum class tpNatAtividade : uint8_t { navNaoInformada, navUrbano, navRural };
VERO_ESOCIAL_PAR(tpNatAtividade, NatAtividade)

enum class tpOpcFGTS : uint8_t { ofOptante, ofNaoOptante };
VERO_ESOCIAL_DO_TEXTO(tpOpcFGTS, OpcFGTS)

enum class tpIndProvim : uint8_t { ipv1, ipv2 };
VERO_ESOCIAL_DO_TEXTO(tpIndProvim, IndProvim)

enum class tpTpProv : uint8_t { tpv1, tpv2, tpv3, tpv4, tpv5, tpv6, tpv7, tpv8, tpv9, tpv10, tpv11, tpv99 };
VERO_ESOCIAL_PAR(tpTpProv, TpProv)

enum class tpUndSalFixo : uint8_t {
  usfPorHora, usfPorDia, usfPorSemana, usfPorQuinzena, usfPorMes, usfPorTarefa, usfNaoAplicavel
};
VERO_ESOCIAL_PAR(tpUndSalFixo, UndSalFixo)

enum class tpTpContr : uint8_t { tpc1, tpc2, tpc3, tpc4 };
VERO_ESOCIAL_PAR(tpTpContr, TpContr)

enum class tpTpJornada : uint8_t { tj1, tj2, tj3, tj4, tj5, tj6, tj7, tj9 };
VERO_ESOCIAL_PAR(tpTpJornada, TpJornada)

enum class tpTpDia : uint8_t {
  diSegunda, diTerca, diQuarta, diQuinta, diSexta, diSabado, diDomingo, diVariavel
};
VERO_ESOCIAL_DO_TEXTO(tpTpDia, Dia)

enum class tpTmpParc : uint8_t { tmpNaoParcial, tmpLimitado25, tmpLimitado30, tmpLimitado26, tmpNenhum };
VERO_ESOCIAL_PAR(tpTmpParc, TmpParc)

enum class tpNatEstagio : uint8_t { neObrigatorio, neNaoObrigatorio };
VERO_ESOCIAL_PAR(tpNatEstagio, NatEstagio)

enum class tpNivEstagio : uint8_t { nv1, nv2, nv3, nv4, nv8, nv9 };
VERO_ESOCIAL_PAR(tpNivEstagio, NivEstagio)

enum class tpTpDep : uint8_t {
  tdep01, tdep02, tdep03, tdep04, tdep06, tdep07, tdep09, tdep10, tdep11, tdep12, tdep99, tdepNenhum
};
VERO_ESOCIAL_PAR(tpTpDep, TpDep)

enum class tpCategoriaCnh : uint8_t { ccA, ccB, ccC, ccD, ccE, ccAB, ccAC, ccAD, ccAE };
VERO_ESOCIAL_DO_TEXTO(tpCategoriaCnh, CategoriaCnh)

enum class tpClassTrabEstrang : uint8_t {
  cte01, cte02, cte03, cte04, cte05, cte06, cte07, cte08, cte09, cte10, cte11, cte12, cte99
};
VERO_ESOCIAL_DO_TEXTO(tpClassTrabEstrang, ClassTrabEstrang)

enum class tpTmpResid : uint8_t { tmrNaoInformado, tmrIndeterminado, tmrDeterminado };
VERO_ESOCIAL_PAR(tpTmpResid, TmpResid)

enum class tpCondIng : uint8_t { cing0, cing1, cing2, cing3, cing4, cing5, cing6, cing7 };
VERO_ESOCIAL_PAR(tpCondIng, CondIng)

enum class tpIndAprend : uint8_t { iapContratacaoDireta, iapContratacaoIndireta };
VERO_ESOCIAL_PAR(tpIndAprend, IndAprend)

enum class tpAcumCargo : uint8_t { acNaoAcumulavel, acProfissionalSaude, acProfessor, acTecnicoCientifico };
VERO_ESOCIAL_PAR(tpAcumCargo, AcumCargo)

enum class tpContagemEsp : uint8_t { cesp1, cesp2, cesp3, cesp4 };
VERO_ESOCIAL_PAR(tpContagemEsp, ContagemEsp)

enum class tpInfOnus : uint8_t { ioCedente, ioCessionario, ioAmbos };
VERO_ESOCIAL_PAR(tpInfOnus, InfOnus)

enum class tpInfOnusRemun : uint8_t { ior1, ior2, ior3 };
VERO_ESOCIAL_PAR(tpInfOnusRemun, InfOnusRemun)

// Worker categories without an employment link, in the layout's order.
extern const std::array<int, 28> kCategoriasTSV;
bool EhCategoriaTSV(int categoria);

// ======== remuneration, income-tax, production and benefit codes ========

enum class tpCodIncCP : uint8_t {
  cicNaoeBasedeCalculo, cicNaoeBasedeCalculoAcordoInternacionalPrevidenciaSocial,
  cicBasedeCalculodoSalariodeContribuicaoMensal, cicBasedeCalculodaContribPrevsobre13oSalario,
  cicBasedeCalculodaContribExclusivaEmpregadorMensal, cicBasedeCalculodaContribExclusivaEmpregador13oSalario,
  cicBasedeCalculodaContribExclusivaSeguradoMensal, cicBasedeCalculodaContribExclusivaSegurado13oSalario,
  cicBasedeCalculodaContribPrevSalMaternidade, cicBasedeCalculodaContribPrevSalMaternidade13oSalario,
  ciBasedeCalcContribPrevAuxilioDoencaRegPropriodePrevSocial,
  ciBasedeCalcContribPrevAuxDoenca13oSalDoencaRegPropPrevSocial, cicBasedeCalculodaContribMaternidadeINSS,
  cicBasedeCalculodaContribMaternidade13INSS, cicContribuicaoDescontadadoSegurado,
  cicContribuicaoDescontadadoSegurado13oSalario, cicContribuicaoDescontadadoSeguradoSEST,
  cicContribuicaoDescontadadoSeguradoSENAT, cicSalarioFamilia, ciComplementodeSalMinRegimePropriodePrevSocial,
  cicIncidsuspensajudicialBCSCMensal, cicIncidsuspensajudicialBC13oSalario,
  cicIncidsuspensajudicialBCSalMaternidade, cicIncidsuspensajudicialBCSalMaternidade13oSalario,
  cicIncidExclusivaEmpregadorMensal, cicIncidExclusivaEmpregador13osalario,
  cicIncidExclusivaEmpregadorSalMaternidade, cicIncidExclusivaEmpregadorSalMaternidade13oSalario
};
VERO_ESOCIAL_PAR(tpCodIncCP, CodIncCP)

// Declaration order is the layout's, not the codes' ("9831".."9834" before
// "9041").
enum class tpCodIncIRRF : uint8_t {
  ciiNaoeBasedeCalculo, ciiNaoeBasedeCalculoAcordoInternacional, ciiOutrasVerbasNaoConsideradas,
  ciiBasedeCalculoIRRFRemMensal, ciiBasedeCalculoIRRF13oSalario, ciiBasedeCalculoIRRFFerias,
  ciiBasedeCalculoIRRFPLR, ciiBasedeCalculoIRRFRRA, ciiValorIRRFRemMensal, ciiValorIRRF13oSalario,
  ciiValorIRRFFerias, ciiValorIRRFPLR, ciiValorIRRFPLRRRA, ciPrevSocialOficialRemMensal,
  ciPrevSocialOficial13Salario, ciPrevSocialOficialFerias, ciPrevSocialOficialRRA, ciPrevPrivadaSalarioMensal,
  ciPrevPrivada13Salario, ciPrevPrivadaFerias, ciPensaoAlimenticiaRemMensal, ciPensaoAlimenticia13Salario,
  ciPensaoAlimenticiaFerias, ciPensaoAlimenticiaPLR, ciPensaoAlimenticiaRRA,
  ciFundoAposentadoriaProgIndFAPIRemMensal, ciFundoAposentadoriaProgIndFAPI13Salario,
  ciFundacaoPrevCompServidorPubFederalFunprespRemMensal, ciFundacaoPrevCompServidorPubFederalFunpresp13Salario,
  ciFundacaoPrevCompServidorPublicoFerias, ciFundoDeAposentadoriaProgramadaIndividualFAPIFerias,
  ciPlanoPrivadoColetivoAssistenciaSaude, ciDescontoSimplificadoMensal, ciParcelaIsenta65AnosRemMensal,
  ciParcelaIsenta65Anos13Salario, ciDiaria, ciAjudaDeCusto, ciIndenizacaoRescisaoContratoInclusiveAtituloPDV,
  ciAbonoPecuniario, ciPensaoAposOureformaPorMolestiaGraveOuAcidServicoRemMensal,
  ciPensaoAposOureformaPorMolestiaGraveOuAcidServico13Salario,
  ciValPagosATitOuSocioMicroEmpOuEmpPeqPorteExcProLaboreEAlugueis, ciOutros, ciDepositoJudicial,
  ciCompJudicialAnoCalendario, ciCompJudicialAnosAnteriores, ciiIncidenciasuspensajudicialBCIRRF,
  ciiIncidenciasuspensajudicialBCIRRF13Salario, ciiIncidenciasuspensajudicialBCIRRFFerias,
  ciiIncidenciasuspensajudicialBCIRRFPLR, ciiIncidenciasuspensajudicialBCIRRFRRA,
  ciiRendimentoIsentoAuxilioMoradia, ciiRendimentoParteNaoTributavelDoValorDeServicoDeTransporte,
  ciiRendimentoBolsaMedicoResidenteRemuneracaoMensal, ciiRendimentoBolsaMedicoResidenteDecimoTerceiro,
  ciiRendimentoJurosMoraRecebidosPeloAtrasoNoPagto,
  ciiRendimentoTributavelExigibilidadeSuspensaRemuneracaoMensal,
  ciiRendimentoTributavelExigibilidadeSuspensaDecimoTerceiro, ciiRendimentoTributavelExigibilidadeSuspensaFerias,
  ciiRendimentoTributavelExigibilidadeSuspensaPLR, ciiExigSuspensaRetencaoIRRFRemuneracaoMensal,
  ciiExigSuspensaRetencaoIRRFDecimoTerceiro, ciiExigSuspensaRetencaoIRRFFerias, ciiExigSuspensaRetencaoIRRFPLR,
  ciiExigSuspRetencaoIRRFDepositoJudicialMensal, ciiExigSuspRetencaoIRRFDepositoJudicialDecimoTerceiro,
  ciiExigSuspRetencaoIRRFDepositoJudicialFerias, ciiExigSuspRetencaoIRRFDepositoJudicialPLR,
  ciiExigSuspDeducaoBaseIRRFPSORemuneracaoMensal, ciiExigSuspDeducaoBaseIRRFPSODecimoTerceiro,
  ciiExigSuspDeducaoBaseIRRFPSOFerias, ciiExigSuspDeducaoBaseIRRFPrevPrivadaSalarioMensal,
  ciiExigSuspDeducaoBaseIRRFPrevPrivadaDecimoTerceiro, ciiExigSuspDeducaoBaseIRRFPrevPrivadaFerias,
  ciiExigSuspDeducaoBaseIRRFPensaoRemuneracaoMensal, ciiExigSuspDeducaoBaseIRRFPensaoDecimoTerceiro,
  ciiExigSuspDeducaoBaseIRRFPensaoFerias, ciiExigSuspDeducaoBaseIRRFPensaoPLR,
  ciiExigSuspDeducaoBaseIRRFFundoAposProgIndFAPIRemuneracaoMensal,
  ciiExigSuspDeducaoBaseIRRFFundoAposProgIndFAPIDecimoTerceiro,
  ciiExigSuspDeducaoBaseIRRFFundoPrevComplServPublRemuneracaoMensal,
  ciiExigSuspDeducaoBaseIRRFFundoPrevComplServPublDecimoTerceiro,
  ciiExigSuspDeducaoBaseIRRFFundoPrevComplServPublFerias, ciiExigSuspDeducaoBaseIRRFFundoAposProgIndFAPIFerias,
  ciiExigSuspDeducaoBaseIRRFPlanoPrivadoColetivoDeAssistenciaASaude, ciiCompensacaoJudicialAnoCalendario,
  ciiCompensacaoJudicialAnosAnteriores
};
VERO_ESOCIAL_PAR(tpCodIncIRRF, CodIncIRRF)

enum class tpCodIncFGTS : uint8_t {
  cdfNaoeBasedeCalculo, cdfBasedeCalculoFGTS, cdfBasedeCalculoFGTS13Sal, cdfBasedeCalculoFGTSRescisorio,
  cdfDescontoeConsignado, cdfIncidenciadecisaoJudicialFGTSMensal, cdfIncidenciadecisaoJudicialFGTS13Sal,
  cdfIncidenciadecisaoJudicial
};
VERO_ESOCIAL_PAR(tpCodIncFGTS, CodIncFGTS)

enum class tpCodIncCPRP : uint8_t {
  cicpNaoeBasedeCalculodeContribuicoesDevidasaoRPPSRegimeMilitar,
  cicpBasedeCalculodeContribuicoesDevidasaoRPPSRegimeMilitar,
  cicpBasedeCalculodeContribuicoesDevidasaoRPPSRegimeMilitarDecimo,
  cicpContribuicaoDescontadadoSeguradoeBeneficiario, cicpContribuicaoDescontadadoSeguradoeBeneficiarioDecimo,
  cicpSuspensaodeIncidenciaemDecorrenciadeDecisaoJudicial,
  cicpSuspensaodeIncidenciaemDecorrenciadeDecisaoJudicialDecimo, cicpNenhum
};
VERO_ESOCIAL_PAR(tpCodIncCPRP, CodIncCPRP)

enum class tpCodIncPISPASEP : uint8_t {
  ciPISPASEPNaoeBasedeCalculodo, ciPISPASEPBasedeCalculodoMensal, ciPISPASEPBasedeCalculodoDecimo,
  ciPISPASEPSuspensaodeIncidenciaemDecorrenciadeDecisaoJudicial,
  ciPISPASEPSuspensaodeIncidenciaemDecorrenciadeDecisaoJudicialDecimo, ciPISPASEPNenhum
};
VERO_ESOCIAL_PAR(tpCodIncPISPASEP, CodIncPisPasep)

enum class tpIndApurIR : uint8_t { iaiNenhum, iaiNormal, iaiSituacaoEspecial };
VERO_ESOCIAL_PAR(tpIndApurIR, IndApurIR)

enum class tpIndMV : uint8_t { imvRetencaoTotal, imvRetencaoDiferenca, imvSemRetencao };
VERO_ESOCIAL_PAR(tpIndMV, IndMV)

enum class tpIndSimples : uint8_t {
  idsNenhum, idsSubstituidaIntegral, idsNaoSubstituida, idsSubstituidaConcomitante
};
VERO_ESOCIAL_PAR(tpIndSimples, IndSimples)

enum class tpTpAcConv : uint8_t { tacA, tacB, tacC, tacD, tacE, tacF, tacG, tacH, tacI, tacJ };
VERO_ESOCIAL_PAR(tpTpAcConv, TpAcConv)

enum class tpTpPgto : uint8_t { tpg1, tpg2, tpg3, tpg4, tpg5 };
VERO_ESOCIAL_PAR(tpTpPgto, TpPgto)

enum class tpIndNIF : uint8_t { inifComNIF, inifDispensado, inifNaoExigido };
VERO_ESOCIAL_PAR(tpIndNIF, IndNIF)

enum class tpTpProcRRA : uint8_t { tprraAdministrativo, tprraJudicial };
VERO_ESOCIAL_PAR(tpTpProcRRA, TpProcRRA)

enum class tpTpProcRet : uint8_t { tprAdministrativo, tprJudicial };
VERO_ESOCIAL_PAR(tpTpProcRet, TpProcRet)

enum class tpTpPrev : uint8_t { tprvPrivada, tprvFAPI, tprvFunpresp };
VERO_ESOCIAL_PAR(tpTpPrev, TpPrev)

// indTpDeducao of the payment and income-tax events.
enum class tpIndTpDeducao : uint8_t { itd1, itd2, itd3, itd4, itd5, itd7 };
VERO_ESOCIAL_PAR(tpIndTpDeducao, IndTpDeducao)

// indTpDeducao of the process-contribution event.
enum class tpIndTpDeducaoProcesso : uint8_t { itdp1, itdp5, itdp7 };
VERO_ESOCIAL_PAR(tpIndTpDeducaoProcesso, IndTpDeducaoProcesso)

enum class tpRelDep : uint8_t { rd01, rd02, rd03, rd04, rd05, rd06, rd07, rd99 };
VERO_ESOCIAL_PARA_TEXTO(tpRelDep, RelDep)

enum class tpIndAquis : uint8_t { iaq1, iaq2, iaq3, iaq4, iaq5, iaq6 };
VERO_ESOCIAL_PAR(tpIndAquis, IndAquis)

enum class tpIndComerc : uint8_t { icm2, icm3, icm7, icm8, icm9 };
VERO_ESOCIAL_PAR(tpIndComerc, IndComerc)

enum class tpPercTransf : uint8_t { pt1, pt2, pt3, pt4, pt5 };
VERO_ESOCIAL_DO_TEXTO(tpPercTransf, PercTransf)

enum class tpIndSitBenef : uint8_t { isb0, isb1, isb2, isb3 };
VERO_ESOCIAL_DO_TEXTO(tpIndSitBenef, IndSitBenef)

enum class tpMtvSuspensao : uint8_t { ms00, ms01, ms99 };
VERO_ESOCIAL_PAR(tpMtvSuspensao, MtvSuspensao)

// Exact ("tpPensaoAlim"); pensAlim of the termination events.
enum class tpPensaoAlim : uint8_t {
  paNaoExistePensaoAlimenticia, paPercentualDePensaoAlimenticia, paValorDePensaoAlimenticia,
  paPercentualeValordePensaoAlimenticia, paNenhum
};
VERO_ESOCIAL_TIPADO_DO_TEXTO(tpPensaoAlim, PensaoAlim)

// Exact ("tpTpPenMorte").
enum class tpTpPenMorte : uint8_t { pmNada, pmVitalicia, pmTemporaria };
VERO_ESOCIAL_TIPADO(tpTpPenMorte, TpPenMorte)

// Exact ("TpSitHomolog").
enum class tpSitHomolog : uint8_t { tshNenhum, tshNaoHomologado, tshHomologado, tshNaoRequerHomologacao };
VERO_ESOCIAL_TIPADO(tpSitHomolog, SitHomolog)

// Exact ("TpDepInst").
enum class tpTPDepInst : uint8_t {
  tdiNenhum, tdiConjuge, tdiCompanheiro, tdiFilhoAte21Anos, tdiEnteado, tdiExCompanheiro, tdiIrmao, tdiNeto,
  tdiFilhaMaiorSolteira, tdiPais, tdiMenorSobGuardaOuTutela, tdiFilhoMaiorInvalidoOuComDeficiencia,
  tdiExConjuge, tdiAvos, tdiBisavos, tdiBisneto, tdiCuratelado, tdiDesignado, tdiAgregadoEOutros
};
VERO_ESOCIAL_TIPADO(tpTPDepInst, TpDepInst)

// Exact ("tpMotCessBenef"); mtvTermino.
enum class tpMotCessBenef : uint8_t {
  tmcbNenhum, tmcbObito, tmcbReversao, tmcbPorDecisaoJudicial, tmcbCassacao, tmcbTerminoDoPrazoDoBeneficio,
  tmcbExtincaoDeQuota, tmcbNaoHomologadoPeloTribunalDeContas, tmcbRenunciaExpressa,
  tmcbTransferenciaDeOrgaoAdministrador, tmcbMudancaDeCPFDoBeneficiario, tmcbNaoRecadastramento,
  tmcbRevisaoReformaMilitar
};
VERO_ESOCIAL_TIPADO(tpMotCessBenef, MotCessBenef)

// Exact ("TtpValorPisPasep").
enum class TtpValorPisPasep : uint8_t { tpvBaseCalculoPISPASEP, tpvIncidenciaSuspensaPISPASEP };
VERO_ESOCIAL_TIPADO_DO_TEXTO(TtpValorPisPasep, TpValorPisPasep)

// Exact ("TtpDesc").
enum class TtpDesc : uint8_t { tpdNaoInformado, tpdeConsignado };
VERO_ESOCIAL_TIPADO(TtpDesc, TpDesc)

enum class tpValorPISPASEP : uint8_t { ciPISPASEPBasedeCalculo, ciPISPASEPIncidenciaSuspensaDecisaoJudicial };

// ======== health, safety, leave and training codes ========

enum class tpTpExameOcup : uint8_t {
  teoAdmissional, teoPeriodico, teoRetornoAoTrabalho, teoMudancaRisco, teoMonitoracaoPontual, teoDemissional
};
VERO_ESOCIAL_PAR(tpTpExameOcup, TpExameOcup)

enum class tpResAso : uint8_t { raApto, raInapto };
VERO_ESOCIAL_PAR(tpResAso, ResAso)

enum class tpOrdExame : uint8_t { oeReferencial, oeSequencial };
VERO_ESOCIAL_PAR(tpOrdExame, OrdExame)

enum class tpIndResult : uint8_t { irNormal, irAlterado, irEstavel, irAgravamento };
VERO_ESOCIAL_PAR(tpIndResult, IndResult)

enum class tpTpCat : uint8_t { tcatInicial, tcatReabertura, tcatComunicacaoObito };
VERO_ESOCIAL_PAR(tpTpCat, TpCat)

enum class tpIniciatCAT : uint8_t { icatEmpregador, icatOrdemJudicial, icatDeterminacaoOrgaoPublico };
VERO_ESOCIAL_PAR(tpIniciatCAT, IniciatCAT)

enum class tpLateralidade : uint8_t { latNaoAplicavel, latEsquerda, latDireita, latAmbas };
VERO_ESOCIAL_PAR(tpLateralidade, Lateralidade)

enum class tpTpLocal : uint8_t {
  tlEstabEmpregadorBrasil, tlEstabEmpregadorExterior, tlEstabTerceiro, tlViaPublica, tlAreaRural,
  tlEmbarcacao, tlOutros
};
VERO_ESOCIAL_PAR(tpTpLocal, TpLocal)

enum class tpTpAcidTransito : uint8_t { tat1, tat2, tat3, tat4 };
VERO_ESOCIAL_PAR(tpTpAcidTransito, TpAcidTransito)

enum class tpGrauExp : uint8_t {
  geSemAposentadoriaEspecial, geAposentadoria15, geAposentadoria20, geAposentadoria25
};
VERO_ESOCIAL_PAR(tpGrauExp, GrauExp)

enum class tpTpAval : uint8_t { tavQuantitativo, tavQualitativo };
VERO_ESOCIAL_PAR(tpTpAval, TpAval)

enum class tpUtilizEPC : uint8_t { uEPCNaoAplica, uEPCNaoUtilizado, uEPCUtilizado };
VERO_ESOCIAL_PAR(tpUtilizEPC, UtilizEPC)

enum class tpUtilizEPI : uint8_t { uEPINaoAplica, uEPINaoUtilizado, uEPIUtilizado };
VERO_ESOCIAL_PAR(tpUtilizEPI, UtilizEPI)

enum class tpLocalAmb : uint8_t { lamb1, lamb2, lamb3 };
VERO_ESOCIAL_PAR(tpLocalAmb, LocalAmb)

enum class tpCodMotAfast : uint8_t {
  mtv01, mtv03, mtv05, mtv06, mtv07, mtv08, mtv10, mtv11, mtv12, mtv13, mtv14, mtv15, mtv16, mtv17, mtv18,
  mtv19, mtv20, mtv21, mtv22, mtv23, mtv24, mtv25, mtv26, mtv27, mtv28, mtv29, mtv30, mtv31, mtv33, mtv34,
  mtv35, mtv36, mtv37, mtv38, mtv39, mtv40, mtv41, mtv42, mtv43, mtv44, mtv45
};
VERO_ESOCIAL_PAR(tpCodMotAfast, CodMotAfast)

enum class tpModTreiCap : uint8_t { mtcPresencial, mtcEAD, mtcSemipresencial };
VERO_ESOCIAL_PAR(tpModTreiCap, ModTreiCap)

enum class tpTpTreiCap : uint8_t { ttc1, ttc2, ttc3, ttc4, ttc5 };
VERO_ESOCIAL_PAR(tpTpTreiCap, TpTreiCap)

enum class tpTpProf : uint8_t { tpfEmpregado, tpfSemVinculo };
VERO_ESOCIAL_PAR(tpTpProf, TpProf)

enum class tpNacProf : uint8_t { npBrasileiro, npEstrangeiro };
VERO_ESOCIAL_PAR(tpNacProf, NacProf)

// Exact ("tpIdeOC").
enum class tpIdeOC : uint8_t { idNenhum, idCRM, idCRO, idRMS, idCREA, idOutros };
VERO_ESOCIAL_TIPADO(tpIdeOC, IdeOC)

// ======== process and termination codes ========

enum class tpIndMatProc : uint8_t { imp1, imp2, imp3, imp4, imp5, imp6, imp7, imp8, imp99 };
VERO_ESOCIAL_PAR(tpIndMatProc, IndMatProc)

enum class tpIndSusp : uint8_t {
  isu01, isu02, isu03, isu04, isu05, isu08, isu09, isu10, isu11, isu12, isu13, isu14, isu90, isu92
};
VERO_ESOCIAL_PAR(tpIndSusp, IndSusp)

enum class tpExtDecisao : uint8_t { edContribPatronais, edContribPatronaisSegurados };
VERO_ESOCIAL_PAR(tpExtDecisao, ExtDecisao)

enum class tpIndAutoria : uint8_t { iauPropria, iauTerceiros };
VERO_ESOCIAL_PAR(tpIndAutoria, IndAutoria)

enum class tpTpTrib : uint8_t { ttIRRF, ttContribSociais, ttFGTS, ttContribSindical };
VERO_ESOCIAL_PAR(tpTpTrib, TpTrib)

enum class tpTpReint : uint8_t { tri1, tri2, tri3, tri4, tri5, tri6, tri9 };
VERO_ESOCIAL_PAR(tpTpReint, TpReint)

enum class tpIndCumprParc : uint8_t {
  icprIntegral, icprParcialNovoEmprego, icprParcialEmpregador, icprOutrasParcial, icprAvisoIndenizado
};
VERO_ESOCIAL_DO_TEXTO(tpIndCumprParc, IndCumprParc)

enum class tpIndRemun : uint8_t { irm0, irm1, irm2, irm3 };
VERO_ESOCIAL_PAR(tpIndRemun, IndRemun)

enum class tpTpCCP : uint8_t { tccpEmpresa, tccpSindicato, tccpNINTER };
VERO_ESOCIAL_PAR(tpTpCCP, TpCCP)

enum class tpOrigem : uint8_t { orProcessoJudicial, orDemandaCCPNinter };
VERO_ESOCIAL_PAR(tpOrigem, Origem)

// tpContr of infoContr in the labour-process event.
enum class tpTpContrProcesso : uint8_t { tcp1, tcp2, tcp3, tcp4, tcp5, tcp6, tcp7, tcp8, tcp9 };
VERO_ESOCIAL_PAR(tpTpContrProcesso, TpContrProcesso)

enum class tpRepercProc : uint8_t { rpr1, rpr2 };
VERO_ESOCIAL_PAR(tpRepercProc, RepercProc)

enum class tpIndReperc : uint8_t { irp1, irp2, irp3, irp4, irp5 };
VERO_ESOCIAL_PARA_TEXTO(tpIndReperc, IndReperc)

// pensAlim of the labour-process event.
enum class tpPensAlimProcesso : uint8_t { papNaoExiste, papPercentual, papValor, papPercentualEValor };
VERO_ESOCIAL_PAR(tpPensAlimProcesso, PensAlimProcesso)

#undef VERO_ESOCIAL_PAR
#undef VERO_ESOCIAL_PARA_TEXTO
#undef VERO_ESOCIAL_DO_TEXTO
#undef VERO_ESOCIAL_TIPADO
#undef VERO_ESOCIAL_TIPADO_DO_TEXTO

}  // namespace vero::documents::vkesConversaoeSocial
