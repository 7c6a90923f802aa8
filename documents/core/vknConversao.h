#pragma once
// Codes shared by every document family: identification and emission,
// tax situations, event types and distributed-document schemas, transport,
// cargo and payment. The types are other names for the core enumerations
// (VozuDFeConversao), value for value, so a field read here may be written
// with the core's converters and the other way round.
//
// Converters over parallel lists: XxxToStr gives "" for a value without
// code; StrToXxx(ok, text) ignores letter case and never raises, giving
// ok = false and the list's first value for an unknown text.

#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"

namespace vero::documents::vknConversao {

namespace core = vero::documents::VozuDFeConversao;

// ---- identification and emission ----

using TvknTipoImpressao = core::TVozuTipoImpressao;
using TvknTipoEmissao = core::TVozuTipoEmissao;
using TvknTipoAmbiente = core::TVozuTipoAmbiente;
using TvknProcessoEmissao = core::TVozuProcessoEmissao;
using TvknTipoNFe = core::TTipoNFe;
using TvknindIEDest = core::TindIEDest;
using TvknSituacaoDFe = core::TSituacaoDFe;
using TvknIndicador = core::TIndicador;
using TvknIndicadorEx = core::TIndicadorEx;

std::string TpImpToStr(TvknTipoImpressao valor);
TvknTipoImpressao StrToTpImp(bool& ok, std::string_view texto);
std::string TpEmisToStr(TvknTipoEmissao valor);
TvknTipoEmissao StrToTpEmis(bool& ok, std::string_view texto);
std::string TpAmbToStr(TvknTipoAmbiente valor);
TvknTipoAmbiente StrToTpAmb(bool& ok, std::string_view texto);
std::string ProcEmiToStr(TvknProcessoEmissao valor);
TvknProcessoEmissao StrToProcEmi(bool& ok, std::string_view texto);
std::string TpNFToStr(TvknTipoNFe valor);
TvknTipoNFe StrToTpNF(bool& ok, std::string_view texto);
std::string IndIEDestToStr(TvknindIEDest valor);
TvknindIEDest StrToIndIEDest(bool& ok, std::string_view texto);
TvknSituacaoDFe StrToSituacaoDFe(bool& ok, std::string_view texto);
std::string IndicadorFlagToStr(TvknIndicador valor);
TvknIndicador StrToIndicadorFlag(bool& ok, std::string_view texto);
std::string IndicadorExFlagToStr(TvknIndicadorEx valor);
TvknIndicadorEx StrToIndicadorExFlag(bool& ok, std::string_view texto);

// IBGE code of a State abbreviation (exact match), -1 when unknown.
int UFtoCUF(std::string_view uf);
// Abbreviation of an IBGE State code, "" when unknown.
std::string CUFtoUF(int codigo);

// ---- tax situations ----

using TvknOrigemMercadoria = core::TOrigemMercadoria;
using TvknCSOSNIcms = core::TCSOSNIcms;
using TvknCstPis = core::TCSTPis;
using TvknCstCofins = core::TCSTCofins;
using TvknRegTrib = core::TRegTrib;
using TvknRegTribISSQN = core::TRegTribISSQN;
using TvknindRatISSQN = core::TindRatISSQN;
using TvknindRegra = core::TindRegra;
using TvknindIncentivo = core::TindIncentivo;
using TvknCSTIcms = core::TCSTIcms;

std::string OrigToStr(TvknOrigemMercadoria valor);
TvknOrigemMercadoria StrToOrig(bool& ok, std::string_view texto);
std::string CSOSNToStr(TvknCSOSNIcms valor);
TvknCSOSNIcms StrToCSOSN(bool& ok, std::string_view texto);
std::string PISCSTToStr(TvknCstPis valor);
TvknCstPis StrToPISCST(bool& ok, std::string_view texto);
std::string COFINSCSTToStr(TvknCstCofins valor);
TvknCstCofins StrToCOFINSCST(bool& ok, std::string_view texto);
// "0" and "3" both read as the normal regime, which writes "3".
std::string RegTribToStr(TvknRegTrib valor);
TvknRegTrib StrToRegTrib(bool& ok, std::string_view texto);
std::string RegTribISSQNToStr(TvknRegTribISSQN valor);
TvknRegTribISSQN StrToRegTribISSQN(bool& ok, std::string_view texto);
std::string indRatISSQNToStr(TvknindRatISSQN valor);
TvknindRatISSQN StrToindRatISSQN(bool& ok, std::string_view texto);
std::string indRegraToStr(TvknindRegra valor);
TvknindRegra StrToindRegra(bool& ok, std::string_view texto);
std::string IndIncentivoToStr(TvknindIncentivo valor);
TvknindIncentivo StrToIndIncentivo(bool& ok, std::string_view texto);
// Partition and pass-on situations are written with their base code and
// read only from their suffixed codes ("10part", "41rep"; "91" for the
// other State's ICMS).
std::string ICMSCSTToStr(TvknCSTIcms valor);
TvknCSTIcms StrToICMSCST(bool& ok, std::string_view texto);
std::string ICMSCSTToDescStr(TvknCSTIcms valor);

// ---- event types and distributed-document schemas ----

using TvknTpEvento = core::TVozuTipoEvento;

std::string TpEventoToStr(TvknTpEvento valor);
// Short name for the events' folder; "" for the few events without one.
std::string TpEventoToDescStr(TvknTpEvento valor);

// A family's reader of event codes: the same code means different events
// in different families.
using TStrToTpEventoDFe = TvknTpEvento (*)(bool& ok, std::string_view codigo);

// Adds a family's reader (the name is kept in upper case); a name already
// present keeps its first reader. The readers of the families built here
// are registered on first use of the registry, in start-up order (see
// LeitoresTpEventoDFe.cpp); other registrations belong to start-up, as the
// registry takes no lock.
void RegisterStrToTpEventoDFe(TStrToTpEventoDFe leitor, std::string_view familia);
// The event of the code as the family's reader reads it; teNaoMapeado and
// ok = false for a family without reader.
TvknTpEvento StrToTpEventoDFe(bool& ok, std::string_view codigo, std::string_view familia);

// Schema of a distributed document from a docZip schema attribute
// ("resNFe_v1.01.xsd"); raises vero::rtl::Exception for an unknown name.
core::TSchemaDFe StrToSchemaDFe(std::string_view schema);

// ---- transport, cargo and payment ----

using TvknModal = core::TModal;
using TvknTipoRodado = core::TTipoRodado;
using TvknTipoCarroceria = core::TTipoCarroceria;
using TvknTpProp = core::TtpProp;
using TvknUnidTransp = core::TUnidTransp;
using TvknUnidCarga = core::TUnidCarga;
using TvknUnidMed = core::TUnidMed;
using TvknTipoNavegacao = core::TTipoNavegacao;
using TvknCodigoMP = core::TCodigoMP;
using TvkntpIntegra = core::TtpIntegra;

std::string ModalToStr(TvknModal valor);
TvknModal StrToModal(bool& ok, std::string_view texto);
std::string ModalToDescStr(TvknModal valor);
std::string TpRodadoToStr(TvknTipoRodado valor);
TvknTipoRodado StrToTpRodado(bool& ok, std::string_view texto);
std::string TpCarroceriaToStr(TvknTipoCarroceria valor);
TvknTipoCarroceria StrToTpCarroceria(bool& ok, std::string_view texto);
std::string TpPropToStr(TvknTpProp valor);
TvknTpProp StrToTpProp(bool& ok, std::string_view texto);
std::string UnidTranspToStr(TvknUnidTransp valor);
TvknUnidTransp StrToUnidTransp(bool& ok, std::string_view texto);
std::string UnidCargaToStr(TvknUnidCarga valor);
TvknUnidCarga StrToUnidCarga(bool& ok, std::string_view texto);
std::string UnidMedToStr(TvknUnidMed valor);
TvknUnidMed StrToUnidMed(bool& ok, std::string_view texto);
// Printed symbol ("KG", "UND" ...).
std::string UnidMedToDescStr(TvknUnidMed valor);
std::string TpNavegacaoToStr(TvknTipoNavegacao valor);
TvknTipoNavegacao StrToTpNavegacao(bool& ok, std::string_view texto);
std::string CodigoMPToStr(TvknCodigoMP valor);
TvknCodigoMP StrToCodigoMP(bool& ok, std::string_view texto);
std::string CodigoMPToDescStr(TvknCodigoMP valor);
std::string TpIntegraToStr(TvkntpIntegra valor);
TvkntpIntegra StrToTpIntegra(bool& ok, std::string_view texto);

}  // namespace vero::documents::vknConversao
