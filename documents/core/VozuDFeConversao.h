#pragma once
// Enumerations shared by every document family, with the codes the tax
// authorities' layouts give them. For a type T<Name>: <Name>ToStr gives the
// code, TryStrTo<Name> reads a code exactly (letter case significant) and
// reports whether it found one, StrTo<Name> raises EVozuException
// "Valor string inválido para <type>: <text>" instead. Not every type has
// all three. The family units (vknConversao ...) give other names to these
// same types; call converters qualified, as both units may convert a type.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vero::documents::VozuDFeConversao {

enum class TVozuTipoImpressao : uint8_t { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
enum class TVozuTipoAmbiente : uint8_t { taProducao, taHomologacao };
enum class TVozuTipoEmissao : uint8_t {
  teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};
enum class TVozuProcessoEmissao : uint8_t {
  peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco,
  peProvedorAssinaturaAutorizacao
};

enum class TVozuTipoEvento : uint8_t {
  teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento,
  teManifDestOperNaoRealizada, teEncerramento, teEPEC, teInclusaoCondutor, teMultiModal, teRegistroPassagem,
  teRegistroPassagemBRId, teEPECNFe, teRegistroCTe, teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID,
  teCTeCancelado, teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
  teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2,
  teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado, tePrestDesacordo, teGTV,
  teMDFeAutorizado2, teNaoEmbarque, teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe,
  teRegPasNfeProMDFeCte, teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao,
  teAutCteComplementar, teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC,
  teLiberacaoPrazoCanc, teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao,
  teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona, teComprEntrega, teCancComprEntrega,
  teInclusaoDFe, teAutorizadoSubstituicao, teAutorizadoAjuste, teLiberacaoPrazoCancelado, tePagamentoOperacao,
  teExcessoBagagem, teEncerramentoFisco, teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe,
  teComprEntregaCTe, teCancComprEntregaCTe, teConfirmaServMDFe, teAlteracaoPagtoServMDFe, teCancPrestDesacordo,
  teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe,
  teConcFinanceira, teCancConcFinanceira, teRegistroPassagemMDFe, teCancGenerico, tePagIntegLibCredPresAdq,
  teImporALCZFM, tePerecPerdaRouboFurtoTranspContratFornec, teFornecNaoRealizPagAntec, teSolicApropCredPres,
  teDestItemConsPessoal, tePerecPerdaRouboFurtoTranspContratAqu, teAceiteDebitoApuracaoNotaCredito,
  teImobilizacaoItem, teSolicApropCredCombustivel, teSolicApropCredBensServicos,
  teManifPedTransfCredIBSSucessao, teManifPedTransfCredCBSSucessao, teAtualizacaoDataPrevisaoEntrega,
  teVinculoPgto, teCancVinculoPgto
};

enum class TTipoNFe : uint8_t { tnEntrada, tnSaida };
enum class TindIEDest : uint8_t { inContribuinte, inIsento, inNaoContribuinte };
enum class TIndicador : uint8_t { tiSim, tiNao };
enum class TIndicadorEx : uint8_t { tieNenhum, tieSim, tieNao };
enum class TSituacaoDFe : uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };

enum class TOrigemMercadoria : uint8_t {
  oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil, oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos, oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70, oeReservadoParaUsoFuturo,
  oeVazio
};
enum class TCSOSNIcms : uint8_t {
  csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900
};
enum class TCSTIcms : uint8_t {
  cstVazio, cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90,
  cstICMSOutraUF, cstICMSSN, cstPart10, cstPart90, cstRep41, cstRep60, cst02, cst15, cst53, cst61, cst01, cst12,
  cst13, cst14, cst21, cst72, cst73, cst74, cstPart20
};
enum class TCSTPis : uint8_t {
  pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, pis54, pis55,
  pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74, pis75, pis98,
  pis99
};
enum class TCSTCofins : uint8_t {
  cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, cof54, cof55,
  cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74, cof75, cof98,
  cof99
};

enum class TRegTrib : uint8_t { RTRegimeNormal, RTSimplesNacional };
enum class TRegTribISSQN : uint8_t {
  RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI,
  RTISSMEEPP, RTISSNenhum
};
enum class TindRatISSQN : uint8_t { irSim, irNao };
enum class TindRegra : uint8_t { irArredondamento, irTruncamento };
enum class TindIncentivo : uint8_t { iiSim, iiNao };

enum class TModal : uint8_t { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
enum class TTipoRodado : uint8_t { trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros };
enum class TTipoCarroceria : uint8_t { tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider };
enum class TtpProp : uint8_t { tpTACAgregado, tpTACIndependente, tpOutros };
enum class TUnidTransp : uint8_t { utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros };
enum class TUnidCarga : uint8_t { ucContainer, ucULD, ucPallet, ucOutros };
enum class TUnidMed : uint8_t { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
enum class TTipoNavegacao : uint8_t { tnInterior, tnCabotagem };
enum class TtpIntegra : uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum class TCodigoMP : uint8_t {
  mpDinheiro, mpCheque, mpCartaodeCredito, mpCartaodeDebito, mpCreditoLoja, mpValeAlimentacao, mpValeRefeicao,
  mpValePresente, mpValeCombustivel, mpBoletoBancario, mpDepositoBancario, mpPagamentoInstantaneo,
  mpTransfBancario, mpProgramaFidelidade, mpSemPagamento, mpOutros
};

enum class TSchemaDFe : uint8_t {
  schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS, schprocEventoCTe,
  schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe, schprocEventoBPe, schprocGTVe, schprocCTeSimp
};

enum class TVozuTagAssinatura : uint8_t { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
enum class TPosRecibo : uint8_t { prCabecalho, prRodape, prEsquerda };
enum class TPosReciboLayout : uint8_t { prlPadrao, prlBarra };

enum class TtpEnteGov : uint8_t {
  tcgNenhum, tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios, tcgConsorcioPublico, tcgComiteGestorIBS
};
enum class TtpOperGov : uint8_t {
  togNenhum, togFornecimento, togRecebimentoPag, togFornecimentoPagRealizado, togRecebimentoPagFornecPosterior
};
enum class TCSTIBSCBS : uint8_t {
  cstNenhum, cst000, cst010, cst011, cst200, cst220, cst221, cst222, cst400, cst410, cst510, cst515, cst550,
  cst620, cst800, cst810, cst811, cst820, cst830
};
enum class TcCredPres : uint8_t { cpNenhum, cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08, cp09, cp10, cp11, cp12, cp13 };
enum class TIndAceitacao : uint8_t { iaNaoAceite, iaAceite };

// The 27 State abbreviations in the order the NFS-e layouts list them.
extern const std::string_view kUFs[27];

// ---- the three routines per type ----

#define VERO_DFE_CONVERSORES(Tipo, Nome)                     \
  std::string Nome##ToStr(Tipo valor);                       \
  bool TryStrTo##Nome(Tipo& valor, std::string_view texto); \
  Tipo StrTo##Nome(std::string_view texto);

VERO_DFE_CONVERSORES(TVozuTipoImpressao, TipoImpressao)
VERO_DFE_CONVERSORES(TVozuTipoAmbiente, TipoAmbiente)
VERO_DFE_CONVERSORES(TVozuProcessoEmissao, ProcessoEmissao)
VERO_DFE_CONVERSORES(TModal, Modal)
VERO_DFE_CONVERSORES(TIndicador, Indicador)
VERO_DFE_CONVERSORES(TIndicadorEx, IndicadorEx)
VERO_DFE_CONVERSORES(TTipoRodado, TipoRodado)
VERO_DFE_CONVERSORES(TTipoCarroceria, TipoCarroceria)
VERO_DFE_CONVERSORES(TUnidTransp, UnidTransp)
VERO_DFE_CONVERSORES(TUnidCarga, UnidCarga)
VERO_DFE_CONVERSORES(TtpProp, tpProp)
VERO_DFE_CONVERSORES(TUnidMed, UnidMed)
VERO_DFE_CONVERSORES(TTipoNavegacao, TipoNavegacao)
VERO_DFE_CONVERSORES(TindIEDest, indIEDest)
VERO_DFE_CONVERSORES(TtpEnteGov, tpEnteGov)
VERO_DFE_CONVERSORES(TtpOperGov, tpOperGov)
VERO_DFE_CONVERSORES(TCSTIBSCBS, CSTIBSCBS)
VERO_DFE_CONVERSORES(TcCredPres, cCredPres)
VERO_DFE_CONVERSORES(TIndAceitacao, IndAceitacao)

#undef VERO_DFE_CONVERSORES

bool TryStrToTipoEmissao(TVozuTipoEmissao& valor, std::string_view texto);
TVozuTipoEmissao StrToTipoEmissao(std::string_view texto);

// To text with the written codes: the partition and pass-on variants give
// their base situation's code. From text with the read codes ("10part",
// "41rep", "91" ...).
std::string CSTICMSToStr(TCSTIcms valor);
bool TryStrToCSTICMS(TCSTIcms& valor, std::string_view texto);
TCSTIcms StrToCSTICMS(std::string_view texto);

// Six-digit code ("-99999" for an unmapped event); several codes stand for
// different events of different families.
std::string TipoEventoToStr(TVozuTipoEvento valor);
// The event's name: its identifier without "te", with a few exceptions.
std::string TipoEventoToDescricao(TVozuTipoEvento valor);

std::string SituacaoDFeToStr(TSituacaoDFe valor);
std::string TipoNFeToStr(TTipoNFe valor);
std::string OrigemMercadoriaToStr(TOrigemMercadoria valor);
std::string CSOSNIcmsToStr(TCSOSNIcms valor);
std::string tpIntegraToStr(TtpIntegra valor);
std::string RegTribISSQNToStr(TRegTribISSQN valor);
std::string indIncentivoToStr(TindIncentivo valor);
// The value's identifier without "sch" ("procEventoNFe").
std::string SchemaDFeToStr(TSchemaDFe valor);
// The value's whole identifier ("schprocEventoNFe").
std::string_view SchemaDFeNome(TSchemaDFe valor);
std::string CSTPISToStr(TCSTPis valor);
std::string CSTCOFINSToStr(TCSTCofins valor);
// The CSOSN whose ICMS group carries the value ("102" for 102, 103, 300, 400).
std::string CSOSNIcmsToGrupo(TCSOSNIcms valor);

// ---- generic pair over tables a caller supplies ----

// The value of the first code equal to the text (exactly); the first value
// and found = false when none is.
int StrToEnumerado(bool& found, std::string_view texto, std::span<const std::string_view> codigos,
                   std::span<const int> valores);
// The code of the last entry holding the value; empty when none does.
std::string EnumeradoToStr(int valor, std::span<const std::string_view> codigos, std::span<const int> valores);

}  // namespace vero::documents::VozuDFeConversao
