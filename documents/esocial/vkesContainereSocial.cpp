#include "documents/esocial/vkesContainereSocial.h"

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "documents/esocial/eSocialS1000.h"
#include "documents/esocial/eSocialS1005.h"
#include "documents/esocial/eSocialS1010.h"
#include "documents/esocial/eSocialS1020.h"
#include "documents/esocial/eSocialS1030.h"
#include "documents/esocial/eSocialS1035.h"
#include "documents/esocial/eSocialS1040.h"
#include "documents/esocial/eSocialS1050.h"
#include "documents/esocial/eSocialS1060.h"
#include "documents/esocial/eSocialS1070.h"
#include "documents/esocial/eSocialS1080.h"
#include "documents/esocial/vkesS3000.h"
#include "documents/esocial/vkesS2555.h"
#include "documents/esocial/vkesS2190.h"
#include "documents/esocial/vkesS2200.h"
#include "documents/esocial/vkesS2245.h"
#include "documents/esocial/vkesS2250.h"
#include "documents/esocial/vkesS2260.h"
#include "documents/esocial/vkesS2205.h"
#include "documents/esocial/vkesS2231.h"
#include "documents/esocial/vkesS2240.h"
#include "documents/esocial/vkesS2206.h"
#include "documents/esocial/vkesS2210.h"
#include "documents/esocial/vkesS2298.h"
#include "documents/esocial/vkesS2299.h"
#include "documents/esocial/vkesS2220.h"
#include "documents/esocial/vkesS2221.h"
#include "documents/esocial/vkesS2230.h"
#include "documents/esocial/vkesS2300.h"
#include "documents/esocial/vkesS2306.h"
#include "documents/esocial/vkesS2399.h"
#include "documents/esocial/vkesS2400.h"
#include "documents/esocial/vkesS2405.h"
#include "documents/esocial/vkesS2410.h"
#include "documents/esocial/vkesS2416.h"
#include "documents/esocial/vkesS2418.h"
#include "documents/esocial/vkesS2420.h"
#include "documents/esocial/vkesS1295.h"
#include "documents/esocial/vkesS1298.h"
#include "documents/esocial/vkesS1299.h"
#include "documents/esocial/vkesS1200.h"
#include "documents/esocial/vkesS1210.h"
#include "documents/esocial/vkesS2500.h"
#include "documents/esocial/vkesS3500.h"
#include "documents/esocial/vkesS2501.h"
#include "documents/esocial/vkesS1280.h"
#include "documents/esocial/vkesS1300.h"
#include "documents/esocial/vkesS1202.h"
#include "documents/esocial/vkesS1207.h"
#include "documents/esocial/vkesS1220.h"
#include "documents/esocial/vkesS1250.h"
#include "documents/esocial/vkesS1260.h"
#include "documents/esocial/vkesS1270.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::esocial {

namespace {
using G = TGrupoContainereSocial;
using T = vkesConversaoeSocial::TTipoEvento;
using S = vkesConversaoeSocial::TeSocialSchema;
}  // namespace

// Each event unit fills its row's factory (nullptr until it is built) with
// FabricaColecaoeSocial<its collection>, and adds the one-line typed
// property to its container.
const std::array<TLinhaContainereSocial, cQuantidadeLinhasContainereSocial> cLinhasContainereSocial = {{
    {G::gcIniciais, "S1000", "S-1000", T::teS1000, "evtInfoEmpregador", S::schevtInfoEmpregador, false,
     FabricaColecaoeSocial<s1000::TS1000Collection>},
    {G::gcIniciais, "S1005", "S-1005", T::teS1005, "evtTabEstab", S::schevtTabEstab, false, FabricaColecaoeSocial<s1005::TS1005Collection>},
    {G::gcTabelas, "S1010", "S-1010", T::teS1010, "evtTabRubrica", S::schevtTabRubrica, true, FabricaColecaoeSocial<s1010::TS1010Collection>},
    {G::gcTabelas, "S1020", "S-1020", T::teS1020, "evtTabLotacao", S::schevtTabLotacao, false, FabricaColecaoeSocial<s1020::TS1020Collection>},
    {G::gcTabelas, "S1030", "S-1030", T::teS1030, "evtTabCargo", S::schevtTabCargo, false, FabricaColecaoeSocial<s1030::TS1030Collection>},
    {G::gcTabelas, "S1035", "S-1035", T::teS1035, "evtTabCarreira", S::schevtTabCarreira, false, FabricaColecaoeSocial<s1035::TS1035Collection>},
    {G::gcTabelas, "S1040", "S-1040", T::teS1040, "evtTabFuncao", S::schevtTabFuncao, false, FabricaColecaoeSocial<s1040::TS1040Collection>},
    {G::gcTabelas, "S1050", "S-1050", T::teS1050, "evtTabHorTur", S::schevtTabHorTur, false, FabricaColecaoeSocial<s1050::TS1050Collection>},
    {G::gcTabelas, "S1060", "S-1060", T::teS1060, "evtTabAmbiente", S::schevtTabAmbiente, true, FabricaColecaoeSocial<s1060::TS1060Collection>},
    {G::gcTabelas, "S1070", "S-1070", T::teS1070, "evtTabProcesso", S::schevtTabProcesso, false, FabricaColecaoeSocial<s1070::TS1070Collection>},
    {G::gcTabelas, "S1080", "S-1080", T::teS1080, "evtTabOperPort", S::schevtTabOperPort, false, FabricaColecaoeSocial<s1080::TS1080Collection>},
    {G::gcNaoPeriodicos, "S2190", "S-2190", T::teS2190, "evtAdmPrelim", S::schevtAdmPrelim, false,
     FabricaColecaoeSocial<s2190::TS2190Collection>},
    {G::gcNaoPeriodicos, "S2200", "S-2200", T::teS2200, "evtAdmissao", S::schevtAdmissao, true,
     FabricaColecaoeSocial<s2200::TS2200Collection>},
    {G::gcNaoPeriodicos, "S2205", "S-2205", T::teS2205, "evtAltCadastral", S::schevtAltCadastral, false,
     FabricaColecaoeSocial<s2205::TS2205Collection>},
    {G::gcNaoPeriodicos, "S2206", "S-2206", T::teS2206, "evtAltContratual", S::schevtAltContratual, false,
     FabricaColecaoeSocial<s2206::TS2206Collection>},
    {G::gcNaoPeriodicos, "S2210", "S-2210", T::teS2210, "evtCAT", S::schevtCAT, true,
     FabricaColecaoeSocial<s2210::TS2210Collection>},
    {G::gcNaoPeriodicos, "S2220", "S-2220", T::teS2220, "evtMonit", S::schevtMonit, true,
     FabricaColecaoeSocial<s2220::TS2220Collection>},
    {G::gcNaoPeriodicos, "S2221", "S-2221", T::teS2221, "evtToxic", S::schEvtToxic, false,
     FabricaColecaoeSocial<s2221::TS2221Collection>},
    {G::gcNaoPeriodicos, "S2230", "S-2230", T::teS2230, "evtAfastTemp", S::schevtAfastTemp, false,
     FabricaColecaoeSocial<s2230::TS2230Collection>},
    {G::gcNaoPeriodicos, "S2231", "S-2231", T::teS2231, "evtCessao", S::schevtCessao, false,
     FabricaColecaoeSocial<s2231::TS2231Collection>},
    {G::gcNaoPeriodicos, "S2240", "S-2240", T::teS2240, "evtExpRisco", S::schevtExpRisco, true,
     FabricaColecaoeSocial<s2240::TS2240Collection>},
    {G::gcNaoPeriodicos, "S2245", "S-2245", T::teS2245, "evtTreiCap", S::schEvtTreiCap, false,
     FabricaColecaoeSocial<s2245::TS2245Collection>},
    {G::gcNaoPeriodicos, "S2250", "S-2250", T::teS2250, "evtAvPrevio", S::schevtAvPrevio, false,
     FabricaColecaoeSocial<s2250::TS2250Collection>},
    {G::gcNaoPeriodicos, "S2260", "S-2260", T::teS2260, "evtConvInterm", S::schevtConvInterm, false,
     FabricaColecaoeSocial<s2260::TS2260Collection>},
    {G::gcNaoPeriodicos, "S2298", "S-2298", T::teS2298, "evtReintegr", S::schevtReintegr, false,
     FabricaColecaoeSocial<s2298::TS2298Collection>},
    {G::gcNaoPeriodicos, "S2299", "S-2299", T::teS2299, "evtDeslig", S::schevtDeslig, false,
     FabricaColecaoeSocial<s2299::TS2299Collection>},
    {G::gcNaoPeriodicos, "S2300", "S-2300", T::teS2300, "evtTSVInicio", S::schevtTSVInicio, false,
     FabricaColecaoeSocial<s2300::TS2300Collection>},
    {G::gcNaoPeriodicos, "S2306", "S-2306", T::teS2306, "evtTSVAltContr", S::schevtTSVAltContr, false,
     FabricaColecaoeSocial<s2306::TS2306Collection>},
    {G::gcNaoPeriodicos, "S2399", "S-2399", T::teS2399, "evtTSVTermino", S::schevtTSVTermino, false,
     FabricaColecaoeSocial<s2399::TS2399Collection>},
    {G::gcNaoPeriodicos, "S2400", "S-2400", T::teS2400, "evtCdBenefIn", S::schevtCdBenefIn, false,
     FabricaColecaoeSocial<s2400::TS2400Collection>},
    {G::gcNaoPeriodicos, "S2405", "S-2405", T::teS2405, "evtCdBenefAlt", S::schevtCdBenefAlt, false,
     FabricaColecaoeSocial<s2405::TS2405Collection>},
    {G::gcNaoPeriodicos, "S2410", "S-2410", T::teS2410, "evtCdBenIn", S::schevtCdBenIn, false,
     FabricaColecaoeSocial<s2410::TS2410Collection>},
    {G::gcNaoPeriodicos, "S2416", "S-2416", T::teS2416, "evtCdBenAlt", S::schevtCdBenAlt, false,
     FabricaColecaoeSocial<s2416::TS2416Collection>},
    {G::gcNaoPeriodicos, "S2418", "S-2418", T::teS2418, "evtReativBen", S::schevtReativBen, false,
     FabricaColecaoeSocial<s2418::TS2418Collection>},
    {G::gcNaoPeriodicos, "S2420", "S-2420", T::teS2420, "evtCdBenTerm", S::schevtCdBenTerm, false,
     FabricaColecaoeSocial<s2420::TS2420Collection>},
    {G::gcNaoPeriodicos, "S2500", "S-2500", T::teS2500, "evtProcTrab", S::schevtProcTrab, false,
     FabricaColecaoeSocial<s2500::TS2500Collection>},
    {G::gcNaoPeriodicos, "S2501", "S-2501", T::teS2501, "evtContProc", S::schevtContProc, false,
     FabricaColecaoeSocial<s2501::TS2501Collection>},
    {G::gcNaoPeriodicos, "S2555", "S-2555", T::teS2555, "evtConsolidContProc", S::schEvtConsolidContProc, false,
     FabricaColecaoeSocial<s2555::TS2555Collection>},
    {G::gcNaoPeriodicos, "S3000", "S-3000", T::teS3000, "evtExclusao", S::schevtExclusao, false,
     FabricaColecaoeSocial<s3000::TS3000Collection>},
    {G::gcNaoPeriodicos, "S3500", "S-3500", T::teS3500, "evtExcProcTrab", S::schevtExcProcTrab, false,
     FabricaColecaoeSocial<s3500::TS3500Collection>},
    {G::gcPeriodicos, "S1200", "S-1200", T::teS1200, "evtRemun", S::schevtRemun, false,
     FabricaColecaoeSocial<s1200::TS1200Collection>},
    {G::gcPeriodicos, "S1202", "S-1202", T::teS1202, "evtRmnRPPS", S::schevtRmnRPPS, false,
     FabricaColecaoeSocial<s1202::TS1202Collection>},
    {G::gcPeriodicos, "S1207", "S-1207", T::teS1207, "evtBenPrRP", S::schevtBenPrRP, false,
     FabricaColecaoeSocial<s1207::TS1207Collection>},
    {G::gcPeriodicos, "S1210", "S-1210", T::teS1210, "evtPgtos", S::schevtPgtos, false,
     FabricaColecaoeSocial<s1210::TS1210Collection>},
    {G::gcPeriodicos, "S1220", "S-1220", T::teS1220, "evtInfoIR", S::schevtInfoIR, false,
     FabricaColecaoeSocial<s1220::TS1220Collection>},
    {G::gcPeriodicos, "S1250", "S-1250", T::teS1250, "evtAqProd", S::schevtAqProd, false,
     FabricaColecaoeSocial<s1250::TS1250Collection>},
    {G::gcPeriodicos, "S1260", "S-1260", T::teS1260, "evtComProd", S::schevtComProd, false,
     FabricaColecaoeSocial<s1260::TS1260Collection>},
    {G::gcPeriodicos, "S1270", "S-1270", T::teS1270, "evtContratAvNP", S::schevtContratAvNP, false,
     FabricaColecaoeSocial<s1270::TS1270Collection>},
    {G::gcPeriodicos, "S1280", "S-1280", T::teS1280, "evtInfoComplPer", S::schevtInfoComplPer, false,
     FabricaColecaoeSocial<s1280::TS1280Collection>},
    {G::gcPeriodicos, "S1295", "S-1295", T::teS1295, "evtTotConting", S::schevtTotConting, false,
     FabricaColecaoeSocial<s1295::TS1295Collection>},
    {G::gcPeriodicos, "S1298", "S-1298", T::teS1298, "evtReabreEvPer", S::schevtReabreEvper, false,
     FabricaColecaoeSocial<s1298::TS1298Collection>},
    {G::gcPeriodicos, "S1299", "S-1299", T::teS1299, "evtFechaEvPer", S::schevtFechaEvPer, false,
     FabricaColecaoeSocial<s1299::TS1299Collection>},
    {G::gcPeriodicos, "S1300", "S-1300", T::teS1300, "evtContrSindPatr", S::schevtContrSindPatr, false,
     FabricaColecaoeSocial<s1300::TS1300Collection>},
}};

TContainereSocial::TContainereSocial(TZarpeSocial& AOwner, TGrupoContainereSocial AGrupo) : fOwner(AOwner) {
  for (const TLinhaContainereSocial& linha : cLinhasContainereSocial)
    if (linha.Grupo == AGrupo && linha.Fabrica != nullptr) fEntradas.push_back({&linha, linha.Fabrica(&AOwner)});
}

TContainereSocial::~TContainereSocial() = default;

const TContainereSocial::TEntrada* TContainereSocial::Entrada(vkesConversaoeSocial::TTipoEvento ATipo) const {
  for (const TEntrada& e : fEntradas)
    if (e.Linha->TipoEvento == ATipo) return &e;
  return nullptr;
}

TeSocialCollection* TContainereSocial::Colecao(vkesConversaoeSocial::TTipoEvento ATipo) const {
  const TEntrada* e = Entrada(ATipo);
  return e != nullptr ? e->Colecao.get() : nullptr;
}

void TContainereSocial::Clear() {
  for (TEntrada& e : fEntradas) e.Colecao->Clear();
}

int TContainereSocial::Count() const {
  int total = 0;
  for (const TEntrada& e : fEntradas) total += e.Colecao->Count();
  return total;
}

// An event that came in as XML keeps that text: its model may be empty or
// partial.
void TContainereSocial::Gerar() {
  for (TEntrada& e : fEntradas)
    for (int i = 0; i < e.Colecao->Count(); ++i) {
      TeSocialEvento& evento = e.Colecao->Evento(i);
      if (!evento.XMLCarregado) evento.GerarXML();
    }
}

// A loaded event was signed when it came in (or came signed).
void TContainereSocial::Assinar() {
  for (TEntrada& e : fEntradas)
    for (int i = 0; i < e.Colecao->Count(); ++i) {
      TeSocialEvento& evento = e.Colecao->Evento(i);
      if (evento.XMLCarregado) continue;
      const std::string assinado = evento.Assinar(evento.XML(), std::string(e.Linha->Elemento));
      evento.SetXML(assinado);
    }
}

void TContainereSocial::Validar() {
  for (TEntrada& e : fEntradas)
    for (int i = 0; i < e.Colecao->Count(); ++i) e.Colecao->Evento(i).Validar(e.Linha->Schema);
}

void TContainereSocial::SaveToFiles() {
  TConfiguracoeseSocial& conf = fOwner.Configuracoes();
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(
      conf.Arquivos().GetPatheSocial(vero::rtl::Now(), conf.Geral().IdEmpregador()));
  TGeradosCollection& gerados = fOwner.Eventos().Gerados();
  for (TEntrada& e : fEntradas)
    for (int i = 0; i < e.Colecao->Count(); ++i) {
      TeSocialEvento& evento = e.Colecao->Evento(i);
      // An event its reader left without XML is no document: no file, no record.
      if (evento.XML().empty()) continue;
      const std::string digitos = vero::foundation::OnlyNumber(evento.Id);
      const std::string nome = pasta + digitos + "-" + std::string(e.Linha->Codigo) + "-" + std::to_string(i);
      evento.SaveToFile(nome);
      TGeradosCollectionItem* item = gerados.New();
      item->TipoEvento = e.Linha->TipoEvento;
      item->PathNome = nome;
      item->idEvento = digitos;
      item->XML = evento.XML();
    }
}

bool TContainereSocial::LoadFromString(const std::string& AXML) {
  bool ok = false;
  const T tipo = vkesConversaoeSocial::StringXMLToTipoEvento(ok, AXML, fOwner.Configuracoes().Geral().VersaoDF());
  if (const TEntrada* e = Entrada(tipo)) {
    TeSocialEvento& evento = e->Colecao->NovoEvento();
    // Marked first: should signing fail, the text it holds stays its own.
    evento.XMLCarregado = true;
    evento.SetXML(AXML);
    if (e->Linha->LerXML) evento.LerXML();
  }
  return Count() > 0;
}

bool TContainereSocial::LoadFromIni(const std::string& AIniString) {
  bool ok = false;
  const T tipo =
      vkesConversaoeSocial::StringINIToTipoEvento(ok, AIniString, fOwner.Configuracoes().Geral().VersaoDF());
  if (const TEntrada* e = Entrada(tipo)) {
    TeSocialEvento& evento = e->Colecao->NovoEvento();
    try {
      evento.LerArqIni(AIniString);
    } catch (...) {
      // An INI refused before anything was written leaves no blank event
      // behind to spoil every later batch.
      if (evento.XML().empty()) e->Colecao->RemoverUltimo();
      throw;
    }
  }
  return Count() > 0;
}

void TContainereSocial::XMLsEventos(std::vector<std::string>& AXMLs) const {
  for (const TEntrada& e : fEntradas)
    for (int i = 0; i < e.Colecao->Count(); ++i) AXMLs.push_back(e.Colecao->Evento(i).XML());
}

}  // namespace vero::documents::esocial
