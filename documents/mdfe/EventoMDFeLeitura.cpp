// The event request's readers: the event INI, an event XML appended to the
// list, and the names of event files.

#include "documents/mdfe/EventoMDFe.h"

#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/mdfe/RetEventoMDFe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

namespace {

using E = TVozuTipoEvento;
using vero::rtl::TMemIniFile;
namespace mc = vkmdfeConversaoMDFe;

// Zero-padded counter for section names: Numero(1, 3) gives "001", as in "infPag001".
std::string Numero(int n, int largura) { return vero::foundation::IntToStrZero(n, largura); }

// A missing key or text that is not a number gives 0, with no error.
double Valor(const TMemIniFile& ini, const std::string& s, const char* k) {
  return vero::foundation::TextoParaFloatDef(ini.ReadString(s, k, ""), 0);
}

TDateTime Data(const TMemIniFile& ini, const std::string& s, const char* k, const char* APadrao = "") {
  return vero::foundation::TextoParaDataHora(ini.ReadString(s, k, APadrao));
}

// Reads a code and converts it with Conv. The success flag is dropped here, so for an unknown code
// the caller gets whatever value Conv returns, without notice; APadrao replaces a missing key
// only.
template <typename T, T (*Conv)(bool&, std::string_view)>
T Codigo(const TMemIniFile& ini, const std::string& s, const char* k, const char* APadrao) {
  bool ok = false;
  return Conv(ok, ini.ReadString(s, k, APadrao));
}

// Only the exact text "1" means yes; a missing key or any other text means no.
TIndicador Indicador(const TMemIniFile& ini, const std::string& s, const char* k) {
  return ini.ReadString(s, k, "0") == "1" ? TIndicador::tiSim : TIndicador::tiNao;
}

// File name suffix by event type. The driver and document inclusions share one, so the suffix
// alone does not tell them apart.
constexpr struct {
  E tipo;
  const char* sufixo;
} kNomesArquivo[] = {
    {E::teCancelamento, "-can-eve.xml"},      {E::teEncerramento, "-ped-eve.xml"},
    {E::teInclusaoCondutor, "-inc-eve.xml"},  {E::teInclusaoDFe, "-inc-eve.xml"},
    {E::tePagamentoOperacao, "-pag-eve.xml"}, {E::teConfirmaServMDFe, "-ser-eve.xml"},
    {E::teAlteracaoPagtoServMDFe, "-alt-eve.xml"},
};

// Fills the event's payments from the numbered infPag sections. The section names carry no event
// number, so each event of the same INI receives the same payments. Without infPag001 the list is
// left as it was.
void LerPagamentos(const TMemIniFile& ini, TDetEvento& d) {
  if (!ini.SectionExists("infPag001")) return;
  d.infPag.Clear();
  const int maior = static_cast<int>(vero::foundation::MaiorContador(3));
  for (int n = 1; n <= maior; ++n) {
    const std::string nnn = Numero(n, 3);
    const std::string s = "infPag" + nnn;
    // The presence of either key decides, not its content. The first number that has neither ends
    // the reading, so infPag003 is not reached when infPag002 is missing.
    if (!ini.ValueExists(s, "CNPJCPF") && !ini.ValueExists(s, "idEstrangeiro")) break;
    TinfPagCollectionItem& p = *d.infPag.New();
    p.xNome = ini.ReadString(s, "xNome", "");
    p.idEstrangeiro = ini.ReadString(s, "idEstrangeiro", "");
    // The CNPJ or CPF is kept only without a foreign identification, the same precedence
    // GerarInfPag applies when writing.
    if (p.idEstrangeiro.empty()) p.CNPJCPF = ini.ReadString(s, "CNPJCPF", "");
    p.vContrato = Valor(ini, s, "vContrato");
    p.indPag = Codigo<mc::TIndPag, &mc::StrToIndPagMDFe>(ini, s, "indPag", "0");
    p.vAdiant = Valor(ini, s, "vAdiant");
    p.indAntecipaAdiant = Indicador(ini, s, "indAntecipaAdiant");
    p.tpAntecip = Codigo<mc::TtpAntecip, &mc::StrToTpAntecip>(ini, s, "tpAntecip", "");
    for (int c = 1; c <= maior; ++c) {
      // The name joins the payment number and the item number: Comp001002 is the second component
      // of the first payment. A section without vComp ends the list.
      const std::string sc = "Comp" + nnn + Numero(c, 3);
      if (!ini.ValueExists(sc, "vComp")) break;
      TCompCollectionItem& comp = *p.Comp.New();
      comp.tpComp = Codigo<mc::TComp, &mc::StrToTpCompMDFe>(ini, sc, "tpComp", "01");
      comp.vComp = Valor(ini, sc, "vComp");
      comp.xComp = ini.ReadString(sc, "xComp", "");
    }
    // Depends on indPag having been read above. Instalment sections are skipped for the other
    // forms of payment, which GerarInfPag would not write either.
    if (p.indPag == mc::TIndPag::ipPrazo)
      for (int c = 1; c <= maior; ++c) {
        const std::string sp = "infPrazo" + nnn + Numero(c, 3);
        if (!ini.ValueExists(sp, "vParcela")) break;
        TInfPrazoCollectionItem& prazo = *p.infPrazo.New();
        // The number defaults to 1 for every instalment, not to the section's counter, so later
        // instalments need their nParcela in the INI.
        prazo.nParcela = ini.ReadInteger(sp, "nParcela", 1);
        prazo.dVenc = Data(ini, sp, "dVenc", "0");
        prazo.vParcela = Valor(ini, sp, "vParcela");
      }
    const std::string sb = "infBanc" + nnn;
    if (ini.SectionExists(sb)) {
      p.infBanc.PIX = ini.ReadString(sb, "PIX", "");
      // Each form of payment is read only when the ones before it are empty, so at most one of
      // PIX, CNPJIPEF and the bank data is filled, in the order GerarInfPag chooses.
      if (p.infBanc.PIX.empty()) p.infBanc.CNPJIPEF = ini.ReadString(sb, "CNPJIPEF", "");
      if (p.infBanc.PIX.empty() && p.infBanc.CNPJIPEF.empty()) {
        p.infBanc.codBanco = ini.ReadString(sb, "codBanco", "");
        p.infBanc.codAgencia = ini.ReadString(sb, "codAgencia", "");
      }
    }
  }
}

}  // namespace

// The name is the first event's key followed by the suffix of the type asked for, which need not
// be that event's own type. An empty list gives the suffix alone, such as "-can-eve.xml"; a type
// outside the table throws EventoException.
std::string TEventoMDFe::ObterNomeArquivo(TVozuTipoEvento tpEvento) const {
  for (const auto& n : kNomesArquivo)
    if (n.tipo == tpEvento) {
      const std::string chave = Evento.Count() > 0 ? Evento.Items(0)->InfEvento.chMDFe : std::string();
      return chave + n.sufixo;
    }
  throw EventoException("Obter nome do arquivo de Evento não Implementado!");
}

bool TEventoMDFe::LerXML(const std::string& ANomeArquivo) {
  return LerXMLFromString(vero::foundation::CarregarArquivo(ANomeArquivo));
}

// Parses the XML with TRetEventoMDFe and copies what it found into a new item at the end of the
// list. The item is added even when the reading fails, so the result, not the count, tells whether
// its content can be used.
bool TEventoMDFe::LerXMLFromString(const std::string& AXml) {
  TRetEventoMDFe leitor;
  leitor.XmlRetorno = AXml;
  const bool lido = leitor.LerXml();
  TInfEventoCollectionItem& item = *Evento.New();
  item.XML = AXml;
  TInfEvento& ev = item.InfEvento;
  const TInfEvento& o = leitor.InfEvento;
  ev.Id = o.Id;
  ev.cOrgao = o.GetcOrgao();
  ev.tpAmb = o.tpAmb;
  ev.CNPJCPF = o.CNPJCPF;
  ev.chMDFe = o.chMDFe;
  ev.dhEvento = o.dhEvento;
  ev.tpEvento = o.tpEvento;
  ev.nSeqEvento = o.nSeqEvento;
  ev.VersaoEvento = o.VersaoEvento;
  TDetEvento& d = ev.detEvento;
  const TDetEvento& od = o.detEvento;
  d.descEvento = od.descEvento;
  d.nProt = od.nProt;
  d.dtEnc = od.dtEnc;
  d.cUF = od.cUF;
  d.cMun = od.cMun;
  d.xJust = od.xJust;
  d.xNome = od.xNome;
  d.CPF = od.CPF;
  d.indEncPorTerceiro = od.indEncPorTerceiro;
  d.cMunCarrega = od.cMunCarrega;
  d.xMunCarrega = od.xMunCarrega;
  d.infViagens = od.infViagens;
  item.Signature.URI = leitor.Signature.URI;
  item.Signature.DigestValue = leitor.Signature.DigestValue;
  item.Signature.SignatureValue = leitor.Signature.SignatureValue;
  item.Signature.X509Certificate = leitor.Signature.X509Certificate;
  // An item has room for one answer, so only the first retEvento is kept; without one RetInfEvento
  // keeps its initial state.
  if (leitor.retEvento.Count() > 0) item.RetInfEvento = leitor.retEvento.Items(0)->RetInfEvento;
  // Documents and payments are copied entry by entry into fresh items of this event, because
  // leitor and its lists end with this method.
  for (int i = 0; i < od.infDoc.Count(); ++i) *d.infDoc.New() = *od.infDoc.Items(i);
  for (int i = 0; i < od.infPag.Count(); ++i) CopiarInfPag(*od.infPag.Items(i), *d.infPag.New());
  return lido;
}

bool TEventoMDFe::LerFromIni(const std::string& AIni) {
  bool ok = false;
  // The list is emptied before the INI is loaded, so the previous events are gone even if the INI
  // brings none.
  Evento.Clear();
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  // Spaces around the number are tolerated; text that is not a number gives 0.
  idLote = vero::rtl::StrToInt64Def(vero::rtl::Trim(ini.ReadString("EVENTO", "idLote", "0")), 0);
  const int maior = static_cast<int>(vero::foundation::MaiorContador(3));
  for (int n = 1; n <= maior; ++n) {
    const std::string s = "EVENTO" + Numero(n, 3);
    const std::string chave = ini.ReadString(s, "chMDFe", "");
    // A section without chMDFe ends the reading: with EVENTO001 and EVENTO003 only the first is
    // read.
    if (chave.empty()) break;
    TInfEvento& ev = Evento.New()->InfEvento;
    TDetEvento& d = ev.detEvento;
    ev.chMDFe = chave;
    ev.cOrgao = ini.ReadInteger(s, "cOrgao", 0);
    ev.CNPJCPF = ini.ReadString(s, "CNPJCPF", "");
    ev.dhEvento = Data(ini, s, "dhEvento");
    ev.tpEvento = mc::StrToTpEventoMDFe(ok, ini.ReadString(s, "tpEvento", ""));
    // Replaces whatever the converter returned for an unknown code. GerarDetEvento then writes no
    // group for the event, and ObterNomeArquivo throws for this type.
    if (!ok) ev.tpEvento = E::teNaoMapeado;
    ev.nSeqEvento = ini.ReadInteger(s, "nSeqEvento", 1);
    d.xJust = ini.ReadString(s, "xJust", "");
    d.nProt = ini.ReadString(s, "nProt", "");
    d.dtEnc = Data(ini, s, "dtEnc");
    d.cUF = ini.ReadInteger(s, "cUF", 0);
    d.cMun = ini.ReadInteger(s, "cMun", 0);
    d.xNome = ini.ReadString(s, "xNome", "");
    d.CPF = ini.ReadString(s, "CPF", "");
    d.indEncPorTerceiro = Indicador(ini, s, "indEncPorTerceiro");
    d.cMunCarrega = ini.ReadInteger(s, "cMunCarrega", 0);
    d.xMunCarrega = ini.ReadString(s, "xMunCarrega", "");

    d.infDoc.Clear();
    // Document sections count with four digits, as in infDoc0001, where the others use three. Like
    // the payments they carry no event number, so every event gets the same documents; the first
    // one without chNFe ends the list.
    const int maiorDoc = static_cast<int>(vero::foundation::MaiorContador(4));
    for (int j = 1; j <= maiorDoc; ++j) {
      const std::string sd = "infDoc" + Numero(j, 4);
      const std::string chNFe = ini.ReadString(sd, "chNFe", "");
      if (chNFe.empty()) break;
      TInfDocCollectionItem& doc = *d.infDoc.New();
      doc.cMunDescarga = ini.ReadInteger(sd, "cMunDescarga", 0);
      doc.xMunDescarga = ini.ReadString(sd, "xMunDescarga", "");
      doc.chNFe = chNFe;
    }
    // There is a single, unnumbered trips section, applied to each event whatever its type; the
    // writer uses it for the payment operation only.
    if (ini.SectionExists("infViagens")) {
      d.infViagens.qtdViagens = ini.ReadInteger("infViagens", "qtdViagens", 0);
      d.infViagens.nroViagem = ini.ReadInteger("infViagens", "nroViagem", 0);
    }
    LerPagamentos(ini, d);
  }
  return true;
}

}  // namespace vero::documents::mdfe
