// The event request's readers: the event INI, an event XML appended to the
// list, and the names of event files.

#include "documents/cte/EventoCTe.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/cte/RetEventoCTe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

namespace {

using E = TVozuTipoEvento;
using vero::rtl::TMemIniFile;

// Pads a counter with zeros for the section names, so Numero(3, 4) gives "0003".
std::string Numero(int n, int largura) { return vero::foundation::IntToStrZero(n, largura); }

// A missing key or text that is no number gives 0, without any error.
vero::rtl::Currency Valor(const TMemIniFile& ini, const std::string& s, const char* k) {
  return vero::rtl::Currency::FromDouble(vero::foundation::TextoParaFloatDef(ini.ReadString(s, k, ""), 0));
}

// Same rule as Valor, but kept as a double for the coordinates, which need six decimals.
double Real(const TMemIniFile& ini, const std::string& s, const char* k) {
  return vero::foundation::TextoParaFloatDef(ini.ReadString(s, k, ""), 0);
}

vero::rtl::TDateTime Data(const TMemIniFile& ini, const std::string& s, const char* k) {
  return vero::foundation::TextoParaDataHora(ini.ReadString(s, k, ""));
}

// Unknown codes give the list's first value.
TModal Modal(const std::string& ACodigo) {
  TModal m = TModal::mdRodoviario;
  // The default is set again because m was handed to the conversion and may have been changed by a
  // failed attempt.
  if (!VozuDFeConversao::TryStrToModal(m, ACodigo)) m = TModal::mdRodoviario;
  return m;
}

// The file names by type: by batch number, or by the first event's key.
constexpr struct {
  E tipo;
  // True puts idLote in front of the suffix, false the access key of the first event.
  bool porLote;
  const char* sufixo;
} kNomesArquivo[] = {
    {E::teCCe, true, "-cce.xml"},
    {E::teCancelamento, true, "-can-eve.xml"},
    {E::teCancSubst, true, "-can-eve.xml"},
    {E::teManifDestConfirmacao, true, "-man-des.xml"},
    {E::teManifDestCiencia, true, "-man-des.xml"},
    {E::teManifDestDesconhecimento, true, "-man-des.xml"},
    {E::teManifDestOperNaoRealizada, true, "-man-des.xml"},
    {E::teEPEC, false, "-ped-epec.xml"},
    {E::tePedProrrog1, false, "-ped-prorr.xml"},
    {E::tePedProrrog2, false, "-ped-prorr.xml"},
    {E::teCanPedProrrog1, false, "-can-prorr.xml"},
    {E::teCanPedProrrog2, false, "-can-prorr.xml"},
    {E::teComprEntregaCTe, false, "-comp-entr.xml"},
    {E::teCancComprEntregaCTe, false, "-can-entr.xml"},
};

// Reads the section s into p for sender and recipient alike. Missing keys give empty texts, so the
// caller decides beforehand whether the section exists.
void LerPessoaIni(const TMemIniFile& ini, const std::string& s, TInfRemDest& p) {
  p.CNPJCPF = ini.ReadString(s, "CNPJCPF", "");
  p.IE = ini.ReadString(s, "IE", "");
  p.UF = ini.ReadString(s, "UF", "");
  p.xNome = ini.ReadString(s, "xNome", "");
}

// Reads infEntrega0001, infEntrega0002 and so on up to the first one without chNFe, so a gap in
// the numbering hides what follows. The names carry no event number: each delivery event of the
// INI gets this same list.
void LerEntregas(const TMemIniFile& ini, TDetEvento& d) {
  d.infEntrega.Clear();
  for (int n = 1; n <= vero::foundation::MaiorContador(4); ++n) {
    const std::string chave = ini.ReadString("infEntrega" + Numero(n, 4), "chNFe", "");
    if (chave.empty()) break;
    d.infEntrega.New()->chNFe = chave;
  }
}

// Reads the GTV items and their nested lists. The number of the GTV is part of the nested names:
// infEspecie001002 is the second species of the first GTV, while rem001 and dest001 are its two
// parties.
void LerGTV(const TMemIniFile& ini, TDetEvento& d) {
  bool ok = false;
  d.infGTV.Clear();
  for (int n = 1; n <= vero::foundation::MaiorContador(3); ++n) {
    const std::string s = "infGTV" + Numero(n, 3);
    const std::string nDoc = ini.ReadString(s, "nDoc", "");
    // nDoc marks the section as present; the first one without it ends the list.
    if (nDoc.empty()) break;
    TInfGTVCollectionItem& g = *d.infGTV.New();
    g.nDoc = nDoc;
    g.id = ini.ReadString(s, "id", "");
    g.serie = ini.ReadString(s, "serie", "");
    g.subserie = ini.ReadString(s, "subserie", "");
    g.dEmi = Data(ini, s, "dEmi");
    g.nDV = ini.ReadInteger(s, "nDV", 0);
    g.qCarga = Valor(ini, s, "qCarga");
    g.placa = ini.ReadString(s, "placa", "");
    g.UF = ini.ReadString(s, "UF", "");
    g.RNTRC = ini.ReadString(s, "RNTRC", "");
    g.infEspecie.Clear();
    for (int e = 1; e <= vero::foundation::MaiorContador(3); ++e) {
      const std::string se = "infEspecie" + Numero(n, 3) + Numero(e, 3);
      const std::string tp = ini.ReadString(se, "tpEspecie", "");
      // Ends only the species of this GTV; the parties are still read afterwards.
      if (tp.empty()) break;
      TInfEspecieCollectionItem& esp = *g.infEspecie.New();
      esp.tpEspecie = vkteConversaoCTe::StrToEspecie(ok, tp);
      esp.vEspecie = Valor(ini, se, "vEspecie");
    }
    // Without a sender or recipient the reading of the GTV items stops.
    const std::string rem = "rem" + Numero(n, 3), dest = "dest" + Numero(n, 3);
    // The item is in the list by now and stays there with what was read so far. Without a sender
    // both parties remain empty; without a recipient the sender is already filled.
    if (ini.ReadString(rem, "CNPJCPF", "").empty()) break;
    LerPessoaIni(ini, rem, g.rem);
    if (ini.ReadString(dest, "CNPJCPF", "").empty()) break;
    LerPessoaIni(ini, dest, g.dest);
  }
}

// Copies the detail of a parsed event into the request's own event. The lists are appended to and
// not cleared first, so d has to be newly created, as it is in LerXMLFromString; a second call on
// the same d would double the corrections, GTV items and deliveries.
void CopiarDetEvento(const TDetEvento& o, TDetEvento& d) {
  d.descEvento = o.descEvento;
  d.nProt = o.nProt;
  d.xJust = o.xJust;
  d.vICMS = o.vICMS;
  d.vICMSST = o.vICMSST;
  d.vTPrest = o.vTPrest;
  d.vCarga = o.vCarga;
  d.toma = o.toma;
  d.UF = o.UF;
  d.CNPJCPF = o.CNPJCPF;
  d.IE = o.IE;
  d.modal = o.modal;
  d.UFIni = o.UFIni;
  d.UFFim = o.UFFim;
  d.xObs = o.xObs;
  d.dhEntrega = o.dhEntrega;
  d.nDoc = o.nDoc;
  d.xNome = o.xNome;
  d.latitude = o.latitude;
  d.longitude = o.longitude;
  d.hashEntrega = o.hashEntrega;
  d.dhHashEntrega = o.dhHashEntrega;
  d.nProtCE = o.nProtCE;
  d.dhTentativaEntrega = o.dhTentativaEntrega;
  d.nTentativa = o.nTentativa;
  d.tpMotivo = o.tpMotivo;
  d.xJustMotivo = o.xJustMotivo;
  d.hashTentativaEntrega = o.hashTentativaEntrega;
  d.dhHashTentativaEntrega = o.dhHashTentativaEntrega;
  d.nProtIE = o.nProtIE;
  d.nProtVincPgto = o.nProtVincPgto;
  d.pgto.nPag = o.pgto.nPag;
  d.pgto.idTransacao = o.pgto.idTransacao;
  d.pgto.tpMeioPgto = o.pgto.tpMeioPgto;
  // Both CNPJ fields are stripped of punctuation here, the same form that LerFromIni stores.
  d.pgto.CNPJReceb = vero::foundation::OnlyCPFCNPJAlphaNum(o.pgto.CNPJReceb);
  d.pgto.CNPJBasePSP = vero::foundation::OnlyCPFCNPJAlphaNum(o.pgto.CNPJBasePSP);
  d.SetxCondUso(o.xCondUso());
  for (int i = 0; i < o.infCorrecao.Count(); ++i) {
    const TInfCorrecaoCollectionItem& c = *o.infCorrecao.Items(i);
    TInfCorrecaoCollectionItem& n = *d.infCorrecao.New();
    n.grupoAlterado = c.grupoAlterado;
    n.campoAlterado = c.campoAlterado;
    n.valorAlterado = c.valorAlterado;
    n.nroItemAlterado = c.nroItemAlterado;
  }
  for (int i = 0; i < o.infGTV.Count(); ++i) {
    const TInfGTVCollectionItem& g = *o.infGTV.Items(i);
    TInfGTVCollectionItem& n = *d.infGTV.New();
    n.nDoc = g.nDoc;
    n.id = g.id;
    n.serie = g.serie;
    n.subserie = g.subserie;
    n.dEmi = g.dEmi;
    n.nDV = g.nDV;
    n.qCarga = g.qCarga;
    // The species are rebuilt one by one under the new GTV item, while the two parties below are
    // assigned as a whole.
    for (int j = 0; j < g.infEspecie.Count(); ++j) {
      TInfEspecieCollectionItem& e = *n.infEspecie.New();
      e.tpEspecie = g.infEspecie.Items(j)->tpEspecie;
      e.vEspecie = g.infEspecie.Items(j)->vEspecie;
    }
    n.rem = g.rem;
    n.dest = g.dest;
    n.placa = g.placa;
    n.UF = g.UF;
    n.RNTRC = g.RNTRC;
  }
  for (int i = 0; i < o.infEntrega.Count(); ++i) d.infEntrega.New()->chNFe = o.infEntrega.Items(i)->chNFe;
}

}  // namespace

// Looks the type up in kNomesArquivo. With idLote 15, teCCe gives 15-cce.xml; teEPEC gives the key
// of the first event followed by -ped-epec.xml.
std::string TEventoCTe::ObterNomeArquivo(TVozuTipoEvento tpEvento) const {
  for (const auto& n : kNomesArquivo)
    if (n.tipo == tpEvento) {
      if (n.porLote) return std::to_string(idLote) + n.sufixo;
      // With no event loaded the key is empty and the name consists of the suffix alone.
      const std::string chave = Evento.Count() > 0 ? Evento.Items(0)->InfEvento.chCTe : std::string();
      return chave + n.sufixo;
    }
  // Reached when the type has no entry in the table, so a new event type that needs a file name
  // must be added there.
  throw EventoException("Obter nome do arquivo de Evento não Implementado!");
}

bool TEventoCTe::LerXML(const std::string& ANomeArquivo) {
  return LerXMLFromString(vero::foundation::CarregarArquivo(ANomeArquivo));
}

// Lets the reader of event answers parse the text, then moves the result into a new item at the
// end of the list. Events already loaded stay as they are.
bool TEventoCTe::LerXMLFromString(const std::string& AXml) {
  TRetEventoCTe leitor;
  // The byte order mark is removed only for the parser; item.XML below keeps the text exactly as
  // it was passed in.
  leitor.XmlRetorno = vero::foundation::RemoverUTF8BOM(AXml);
  const bool lido = leitor.LerXml();
  // The item is added whether or not the parsing succeeded, so after a false result the list has
  // still grown by one.
  TInfEventoCollectionItem& item = *Evento.New();
  item.XML = AXml;
  TInfEvento& ev = item.InfEvento;
  const TInfEvento& o = leitor.InfEvento;
  ev.Id = o.Id;
  ev.cOrgao = o.GetcOrgao();
  ev.tpAmb = o.tpAmb;
  ev.CNPJ = o.CNPJ;
  ev.chCTe = o.chCTe;
  ev.dhEvento = o.dhEvento;
  ev.tpEvento = o.tpEvento;
  ev.nSeqEvento = o.nSeqEvento;
  ev.versaoEvento = o.versaoEvento;
  CopiarDetEvento(o.detEvento, ev.detEvento);
  // The signature is carried over field by field. A URI that is not empty is also what makes
  // GerarXmlEvento write the signature out again.
  item.Signature.URI = leitor.Signature.URI;
  item.Signature.DigestValue = leitor.Signature.DigestValue;
  item.Signature.SignatureValue = leitor.Signature.SignatureValue;
  item.Signature.X509Certificate = leitor.Signature.X509Certificate;
  // An event holds one answer, so only the first of those in the XML is taken; without any,
  // RetInfEvento keeps its initial state.
  if (leitor.retEvento.Count() > 0) {
    const TRetInfEvento& r = leitor.retEvento.Items(0)->RetInfEvento;
    TRetInfEvento& d = item.RetInfEvento;
    d = r;
  }
  return lido;
}

// Reads the common fields of each EVENTO section first and then, by type, the fields that only
// this type has.
bool TEventoCTe::LerFromIni(const std::string& AIni, bool) {
  bool ok = false;
  // Runs before the INI is loaded, so the earlier events are gone even if the INI turns out to
  // have none.
  Evento.Clear();
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  // Goes through text and a 64-bit conversion to match the type of idLote; blank or non-numeric
  // text gives 0.
  idLote = vero::rtl::StrToInt64Def(vero::rtl::Trim(ini.ReadString("EVENTO", "idLote", "0")), 0);
  for (int n = 1; n <= vero::foundation::MaiorContador(3); ++n) {
    const std::string s = "EVENTO" + Numero(n, 3);
    const std::string chave = ini.ReadString(s, "chCTe", "");
    // The first section without chCTe ends the list: with EVENTO001 and EVENTO003 alone, only the
    // first is read.
    if (chave.empty()) break;
    TInfEvento& ev = Evento.New()->InfEvento;
    TDetEvento& d = ev.detEvento;
    ev.chCTe = chave;
    ev.cOrgao = ini.ReadInteger(s, "cOrgao", 0);
    ev.CNPJ = ini.ReadString(s, "CNPJ", "");
    ev.dhEvento = Data(ini, s, "dhEvento");
    ev.tpEvento = vkteConversaoCTe::StrToTpEventoCTe(ok, ini.ReadString(s, "tpEvento", ""));
    // An unknown type does not drop the event. It keeps the common fields, matches no case below
    // and is later written without a detail group.
    if (!ok) ev.tpEvento = E::teNaoMapeado;
    ev.nSeqEvento = ini.ReadInteger(s, "nSeqEvento", 1);
    // These fields are read for every type, which is why plain cancellations, needing just a
    // protocol and perhaps a reason, have no case in the switch.
    d.xJust = ini.ReadString(s, "xJust", "");
    d.nProt = ini.ReadString(s, "nProt", "");
    d.nProtCE = ini.ReadString(s, "nProtCE", "");
    d.nProtIE = ini.ReadString(s, "nProtIE", "");
    d.SetxCondUso("");
    switch (ev.tpEvento) {
      case E::teCCe:
        d.infCorrecao.Clear();
        for (int j = 1; j <= vero::foundation::MaiorContador(3); ++j) {
          // The correction sections are numbered by correction, not by event, so every correction
          // letter in the INI reads the same ones.
          const std::string sd = "DETEVENTO" + Numero(j, 3);
          const std::string grupo = ini.ReadString(sd, "grupoAlterado", "");
          if (grupo.empty()) break;
          TInfCorrecaoCollectionItem& c = *d.infCorrecao.New();
          c.grupoAlterado = grupo;
          c.campoAlterado = ini.ReadString(sd, "campoAlterado", "");
          c.valorAlterado = ini.ReadString(sd, "valorAlterado", "");
          c.nroItemAlterado = ini.ReadInteger(sd, "nroItemAlterado", 0);
        }
        break;
      case E::teEPEC:
        d.vICMS = Valor(ini, s, "vICMS");
        d.vICMSST = Valor(ini, s, "vICMSST");
        d.vTPrest = Valor(ini, s, "vTPrest");
        d.vCarga = Valor(ini, s, "vCarga");
        d.modal = Modal(ini.ReadString(s, "modal", "01"));
        d.UFIni = ini.ReadString(s, "UFIni", "");
        d.UFFim = ini.ReadString(s, "UFFim", "");
        d.dhEmi = Data(ini, s, "dhEmi");
        // The taker has a section of its own, shared by the EPEC events of the INI; without a
        // code, "1" is converted.
        d.toma = vkteConversaoCTe::StrToTpTomador(ok, ini.ReadString("TOMADOR", "toma", "1"));
        d.UF = ini.ReadString("TOMADOR", "UF", "");
        d.CNPJCPF = ini.ReadString("TOMADOR", "CNPJCPF", "");
        d.IE = ini.ReadString("TOMADOR", "IE", "");
        break;
      case E::teMultiModal:
        d.xRegistro = ini.ReadString(s, "xRegistro", "");
        d.nDoc = ini.ReadString(s, "nDoc", "");
        break;
      case E::tePrestDesacordo: d.xObs = ini.ReadString(s, "xObs", ""); break;
      case E::teGTV: LerGTV(ini, d); break;
      case E::teComprEntrega:
        // The state is not written to the delivery group; GerarDetEvento uses it to find the UTC
        // offset of the two delivery times.
        d.UF = ini.ReadString(s, "UF", "");
        d.dhEntrega = Data(ini, s, "dhEntrega");
        d.nDoc = ini.ReadString(s, "nDoc", "");
        d.xNome = ini.ReadString(s, "xNome", "");
        d.latitude = Real(ini, s, "latitude");
        d.longitude = Real(ini, s, "longitude");
        d.hashEntrega = ini.ReadString(s, "hashEntrega", "");
        d.dhHashEntrega = Data(ini, s, "dhHashEntrega");
        LerEntregas(ini, d);
        break;
      case E::teInsucessoEntregaCTe:
        d.dhTentativaEntrega = Data(ini, s, "dhTentativaEntrega");
        d.nTentativa = ini.ReadInteger(s, "nTentativa", 0);
        // Without a reason the code "1" is converted. xJustMotivo is read in any case, and the
        // writer decides by the reason whether to use it.
        d.tpMotivo = vkteConversaoCTe::StrToTpMotivo(ok, ini.ReadString(s, "tpMotivo", "1"));
        d.xJustMotivo = ini.ReadString(s, "xJustMotivo", "");
        d.latitude = Real(ini, s, "latitude");
        d.longitude = Real(ini, s, "longitude");
        d.hashTentativaEntrega = ini.ReadString(s, "hashTentativaEntrega", "");
        d.dhHashTentativaEntrega = Data(ini, s, "dhHashTentativaEntrega");
        LerEntregas(ini, d);
        break;
      case E::teVinculoPgto:
        d.pgto.nPag = ini.ReadInteger(s, "nPag", 0);
        d.pgto.idTransacao = ini.ReadString(s, "idTransacao", "");
        d.pgto.tpMeioPgto = ini.ReadString(s, "tpMeioPgto", "");
        // Cleaned on reading, so the stored value is already free of punctuation before the writer
        // applies the same filter.
        d.pgto.CNPJReceb = vero::foundation::OnlyCPFCNPJAlphaNum(ini.ReadString(s, "CNPJReceb", ""));
        d.pgto.CNPJBasePSP = vero::foundation::OnlyCPFCNPJAlphaNum(ini.ReadString(s, "CNPJBasePSP", ""));
        break;
      case E::teCancVinculoPgto: d.nProtVincPgto = ini.ReadString(s, "nProtVincPgto", ""); break;
      default: break;
    }
  }
  // Also true when no event was found, so callers that need one have to check Evento.Count().
  return true;
}

}  // namespace vero::documents::cte
