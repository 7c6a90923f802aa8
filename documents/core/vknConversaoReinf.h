#pragma once
// Codes of the EFD-Reinf family: web-service layouts, layout versions,
// schemas and event types with the recognisers of an event's XML or INI
// text; the field codes of the events (header, taxpayer, process and return
// codes; service, association, rural, sports and payment codes).
//
// Layouts and versions use parallel lists; the other types index lists (to
// text: the code at the value's ordinal; from text: the first code equal to
// the text, letter case ignored, nothing trimmed). No converter raises: an
// unknown text gives ok = false and the first value.
//
// The field-code types have one value per code, in the layouts' order, and
// are known by their codes: value cX stands for code "X" (c05 for "05", cS
// for "S"), cVazio for the empty code.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::documents::vknConversaoReinf {

// ======== layouts, versions, schemas and event types ========

// Batch sending and batch query.
enum class TLayOutReinf : uint8_t { LayEnvioLoteEventos, LayConsultaLoteEventos };

// Ordered; the general settings' VersaoDF.
enum class TVersaoReinf : uint8_t { v1_03_00, v1_03_02, v1_04_00, v1_05_00, v1_05_01, v2_01_01, v2_01_02 };

enum class TReinfSchema : uint8_t {
  schevtInfoContribuinte, schevtFechamento, schevtTabProcesso, schevtTomadorServicos, schevtPrestadorServicos,
  schevtRecursoRecebidoAssociacao, schevtRecursoRepassadoAssociacao, schevtInfoProdRural,
  schevtAquisicaoProdRural, schevtInfoCPRB, schevtPgtosDivs, schevtReabreEvPer, schevtEspDesportivo,
  schevtTotalv1, schevtTotalConsolidv1, schevtExclusao, schErro, schConsultaLoteEventos, schEnvioLoteEventos,
  schevt1050TabLig, schevt4010PagtoBeneficiarioPF, schevt4020PagtoBeneficiarioPJ,
  schevt4040PagtoBenefNaoIdentificado, schevt4080RetencaoRecebimento, schevt4099FechamentoDirf, schevtTotal,
  schevtRet, schevtTotalConsolid, schevtRetConsolid
};

// Declaration order is not the order of the codes (R-2099 second, R-1050
// seventeenth): the event models store these ordinals.
enum class TTipoEventoReinf : uint8_t {
  teR1000, teR2099, teR1070, teR2010, teR2020, teR2030, teR2040, teR2050, teR2055, teR2060, teR2070, teR2098,
  teR3010, teR5001, teR5011, teR9000, teR1050, teR4010, teR4020, teR4040, teR4080, teR4099, teR9001, teR9005,
  teR9011, teR9015
};

// The general settings' TipoContribuinte.
enum class TContribuinte : uint8_t { tcPessoaJuridica, tcOrgaoPublico, tcPessoaFisica };

// Request and answer kinds of the two services; no codes.
enum class TEventosReinf : uint8_t { erEnvioLote, erRetornoLote, erEnvioConsulta, erRetornoConsulta };

// Launch mode of the table events (INI key ModoLancamento).
enum class TModoLancamentoReinf : uint8_t { mlInclusao, mlAlteracao, mlExclusao };

std::string LayOutReinfToServico(TLayOutReinf valor);
TLayOutReinf ServicoToLayOutReinf(bool& ok, std::string_view servico);
TReinfSchema LayOutReinfToSchema(TLayOutReinf valor);
// The value's name without "sch" ("evt4099FechamentoDirf").
std::string SchemaReinfToStr(TReinfSchema valor);

std::string VersaoReinfToStr(TVersaoReinf valor);
TVersaoReinf StrToVersaoReinf(bool& ok, std::string_view texto);
// From a fixed table: "1_03_02" is 1.32, "2_01_01" 2.21.
double VersaoReinfToDbl(TVersaoReinf valor);

// Event code ("R-1000").
std::string TipoEventoReinfToStr(TTipoEventoReinf valor);
TTipoEventoReinf StrToTipoEventoReinf(bool& ok, std::string_view codigo);
// Name of the event's XML element and INI section; R-9001 and R-9011 share
// theirs with R-5001 and R-5011.
std::string TipoEventoReinfToTag(TTipoEventoReinf valor);
TReinfSchema TipoEventoReinfToSchema(TTipoEventoReinf valor);
// The event type of a document: the first type in declaration order whose
// "<element" (XML) or "[element]" (INI) occurs in the text, letter case
// significant; ok = false and teR1000 when none does.
TTipoEventoReinf StrXmlToTipoEventoReinf(bool& ok, std::string_view xml);
TTipoEventoReinf StrIniToTipoEventoReinf(bool& ok, std::string_view ini);

// The value's name ("tcOrgaoPublico"), which StrToContribuinte does not
// read: that one reads the codes "0", "1", "2".
std::string ContribuinteToStr(TContribuinte valor);
TContribuinte StrToContribuinte(bool& ok, std::string_view codigo);

TModoLancamentoReinf StrToModoLancamentoReinf(bool& ok, std::string_view texto);

// ======== header, taxpayer, process and return codes ========

enum class TtpInscReinf : uint8_t { c1, c2, c3, c4 };
enum class TprocEmiReinf : uint8_t { c0, c1, c2 };
enum class TindRetifReinf : uint8_t { c1, c2 };
enum class TclassTribReinf : uint8_t {
  c00, c01, c02, c03, c04, c06, c07, c08, c09, c10, c11, c13, c14, c21, c22, c60, c70, c80, c85, c99
};
enum class TindEscrituracaoReinf : uint8_t { c0, c1 };
enum class TindDesoneracaoReinf : uint8_t { c0, c1 };
enum class TindAcordoIsenMultaReinf : uint8_t { c0, c1 };
enum class TindSitPJReinf : uint8_t { c0, c1, c2, c3, c4 };
// Yes first: an unknown text reads as yes.
enum class TSimNaoReinf : uint8_t { cS, cN };
enum class TtpEntLigReinf : uint8_t { c1, c2, c3, c4 };
enum class TtpProcReinf : uint8_t { c1, c2, c3 };
enum class TindAutoriaReinf : uint8_t { c1, c2 };
enum class TindSuspReinf : uint8_t { c01, c02, c03, c04, c05, c08, c09, c10, c11, c12, c13, c90, c92 };
enum class TindExistInfoReinf : uint8_t { c1, c2, c3 };
enum class TfechRetReinf : uint8_t { c0, c1 };
enum class TperApurQuiReinf : uint8_t { c1, c2 };
enum class TperApurDecReinf : uint8_t { c1, c2, c3 };
enum class TperApurSemReinf : uint8_t { c1, c2, c3, c4, c5 };

std::string TpInscReinfToStr(TtpInscReinf valor);
TtpInscReinf StrToTpInscReinf(bool& ok, std::string_view texto);
std::string ProcEmiReinfToStr(TprocEmiReinf valor);
TprocEmiReinf StrToProcEmiReinf(bool& ok, std::string_view texto);
std::string IndRetifReinfToStr(TindRetifReinf valor);
TindRetifReinf StrToIndRetifReinf(bool& ok, std::string_view texto);
std::string ClassTribReinfToStr(TclassTribReinf valor);
TclassTribReinf StrToClassTribReinf(bool& ok, std::string_view texto);
std::string IndEscrituracaoReinfToStr(TindEscrituracaoReinf valor);
TindEscrituracaoReinf StrToIndEscrituracaoReinf(bool& ok, std::string_view texto);
std::string IndDesoneracaoReinfToStr(TindDesoneracaoReinf valor);
TindDesoneracaoReinf StrToIndDesoneracaoReinf(bool& ok, std::string_view texto);
std::string IndAcordoIsenMultaReinfToStr(TindAcordoIsenMultaReinf valor);
TindAcordoIsenMultaReinf StrToIndAcordoIsenMultaReinf(bool& ok, std::string_view texto);
std::string IndSitPJReinfToStr(TindSitPJReinf valor);
TindSitPJReinf StrToIndSitPJReinf(bool& ok, std::string_view texto);
std::string SimNaoReinfToStr(TSimNaoReinf valor);
TSimNaoReinf StrToSimNaoReinf(bool& ok, std::string_view texto);
std::string TpEntLigReinfToStr(TtpEntLigReinf valor);
TtpEntLigReinf StrToTpEntLigReinf(bool& ok, std::string_view texto);
std::string TpProcReinfToStr(TtpProcReinf valor);
TtpProcReinf StrToTpProcReinf(bool& ok, std::string_view texto);
std::string IndAutoriaReinfToStr(TindAutoriaReinf valor);
TindAutoriaReinf StrToIndAutoriaReinf(bool& ok, std::string_view texto);
std::string IndSuspReinfToStr(TindSuspReinf valor);
TindSuspReinf StrToIndSuspReinf(bool& ok, std::string_view texto);
std::string IndExistInfoReinfToStr(TindExistInfoReinf valor);
TindExistInfoReinf StrToIndExistInfoReinf(bool& ok, std::string_view texto);
std::string FechRetReinfToStr(TfechRetReinf valor);
TfechRetReinf StrToFechRetReinf(bool& ok, std::string_view texto);
std::string PerApurQuiReinfToStr(TperApurQuiReinf valor);
TperApurQuiReinf StrToPerApurQuiReinf(bool& ok, std::string_view texto);
std::string PerApurDecReinfToStr(TperApurDecReinf valor);
TperApurDecReinf StrToPerApurDecReinf(bool& ok, std::string_view texto);
std::string PerApurSemReinfToStr(TperApurSemReinf valor);
TperApurSemReinf StrToPerApurSemReinf(bool& ok, std::string_view texto);

// ======== service, association, rural, sports and payment codes ========

enum class TindObraReinf : uint8_t { c0, c1, c2 };
enum class TindCPRBReinf : uint8_t { c0, c1 };
enum class TtpRepasseReinf : uint8_t { c1, c2, c3, c4, c5 };
enum class TindComReinf : uint8_t { c1, c7, c8, c9 };
enum class TindAquisReinf : uint8_t { c1, c2, c3, c4, c5, c6, c7 };
enum class TtpAjusteReinf : uint8_t { c0, c1 };
enum class TcodAjusteReinf : uint8_t { c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11 };
enum class TindNIFReinf : uint8_t { c1, c2, c3 };
enum class TindTpDeducaoReinf : uint8_t { c1, c2, c3, c4, c5, c7, c8 };
enum class TtpIsencaoReinf : uint8_t { c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c99 };
enum class TindPerReferenciaReinf : uint8_t { c1, c2 };
enum class TindOrigemRecursosReinf : uint8_t { c1, c2 };
enum class TtpCompeticaoReinf : uint8_t { c1, c2 };
enum class TcategEventoReinf : uint8_t { c1, c2, c3, c4 };
enum class TtpIngressoReinf : uint8_t { c1, c2, c3, c4 };
enum class TtpReceitaReinf : uint8_t { c1, c2, c3, c4, c5 };
enum class TrelDepReinf : uint8_t { c1, c2, c3, c6, c9, c10, c11, c12, c99 };
enum class TisenImunReinf : uint8_t { cVazio, c1, c2, c3 };

std::string IndObraReinfToStr(TindObraReinf valor);
TindObraReinf StrToIndObraReinf(bool& ok, std::string_view texto);
std::string IndCPRBReinfToStr(TindCPRBReinf valor);
TindCPRBReinf StrToIndCPRBReinf(bool& ok, std::string_view texto);
std::string TpRepasseReinfToStr(TtpRepasseReinf valor);
TtpRepasseReinf StrToTpRepasseReinf(bool& ok, std::string_view texto);
std::string IndComReinfToStr(TindComReinf valor);
TindComReinf StrToIndComReinf(bool& ok, std::string_view texto);
std::string IndAquisReinfToStr(TindAquisReinf valor);
TindAquisReinf StrToIndAquisReinf(bool& ok, std::string_view texto);
std::string TpAjusteReinfToStr(TtpAjusteReinf valor);
TtpAjusteReinf StrToTpAjusteReinf(bool& ok, std::string_view texto);
std::string CodAjusteReinfToStr(TcodAjusteReinf valor);
TcodAjusteReinf StrToCodAjusteReinf(bool& ok, std::string_view texto);
std::string IndNIFReinfToStr(TindNIFReinf valor);
TindNIFReinf StrToIndNIFReinf(bool& ok, std::string_view texto);
std::string IndTpDeducaoReinfToStr(TindTpDeducaoReinf valor);
TindTpDeducaoReinf StrToIndTpDeducaoReinf(bool& ok, std::string_view texto);
std::string TpIsencaoReinfToStr(TtpIsencaoReinf valor);
TtpIsencaoReinf StrToTpIsencaoReinf(bool& ok, std::string_view texto);
std::string IndPerReferenciaReinfToStr(TindPerReferenciaReinf valor);
TindPerReferenciaReinf StrToIndPerReferenciaReinf(bool& ok, std::string_view texto);
std::string IndOrigemRecursosReinfToStr(TindOrigemRecursosReinf valor);
TindOrigemRecursosReinf StrToIndOrigemRecursosReinf(bool& ok, std::string_view texto);
std::string TpCompeticaoReinfToStr(TtpCompeticaoReinf valor);
TtpCompeticaoReinf StrToTpCompeticaoReinf(bool& ok, std::string_view texto);
std::string CategEventoReinfToStr(TcategEventoReinf valor);
TcategEventoReinf StrToCategEventoReinf(bool& ok, std::string_view texto);
std::string TpIngressoReinfToStr(TtpIngressoReinf valor);
TtpIngressoReinf StrToTpIngressoReinf(bool& ok, std::string_view texto);
std::string TpReceitaReinfToStr(TtpReceitaReinf valor);
TtpReceitaReinf StrToTpReceitaReinf(bool& ok, std::string_view texto);
std::string RelDepReinfToStr(TrelDepReinf valor);
TrelDepReinf StrToRelDepReinf(bool& ok, std::string_view texto);
std::string IsenImunReinfToStr(TisenImunReinf valor);
TisenImunReinf StrToIsenImunReinf(bool& ok, std::string_view texto);

}  // namespace vero::documents::vknConversaoReinf
