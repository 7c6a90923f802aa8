// The event request's loaders: the INI of a batch, and the XML of an event
// that exists already (a request, an answer or a processed event).

#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/RetEventoBPe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::bpe {

namespace {

using vero::rtl::TMemIniFile;

// A missing key or text that is not a number gives zero instead of an error.
Currency Dinheiro(const TMemIniFile& ini, const std::string& s, const char* k) {
  return Currency::FromDouble(vero::foundation::TextoParaFloatDef(ini.ReadString(s, k, ""), 0));
}

}  // namespace

// The list is emptied before the INI is opened, so a failed load does not keep the old events.
// Neither tpAmb nor Versao is read here: new events start as taProducao until the caller sets
// otherwise.
bool TEventoBPe::LerTextoIni(const std::string& AIni) {
  Evento.Clear();
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  idLote = ini.ReadInt64("EVENTO", "idLote", 0);
  // The limit follows from the three-digit section number: EVENTO001, EVENTO002 and so on.
  const int maior = static_cast<int>(vero::foundation::MaiorContador(3));
  for (int n = 1; n <= maior; ++n) {
    const std::string s = "EVENTO" + vero::foundation::IntToStrZero(n, 3);
    // The default "FIM" makes a missing section end the loop. Numbering must therefore have no
    // gaps: with EVENTO001 and EVENTO003 only the first is read.
    const std::string chave = ini.ReadString(s, "chBPe", "FIM");
    if (chave.empty() || chave == "FIM") break;
    // The item exists before its keys are read: a key that fails leaves
    // it, partly filled, with the events before it.
    TInfEvento& ev = Evento.New()->InfEvento;
    TDetEvento& d = ev.detEvento;
    ev.chBPe = chave;
    ev.cOrgao = ini.ReadInteger(s, "cOrgao", 0);
    ev.CNPJ = ini.ReadString(s, "CNPJ", "");
    ev.dhEvento = vero::foundation::TextoParaDataHora(ini.ReadString(s, "dhEvento", ""));
    ev.tpEvento = TipoEventoBPeDoCodigo(ini.ReadString(s, "tpEvento", ""));
    // A missing sequence counts as 1, not as the 0 a new event starts with.
    ev.nSeqEvento = ini.ReadInteger(s, "nSeqEvento", 1);
    d.xJust = ini.ReadString(s, "xJust", "");
    d.nProt = ini.ReadString(s, "nProt", "");
    d.poltrona = ini.ReadInteger(s, "poltrona", 0);
    d.qBagagem = ini.ReadInteger(s, "qBagagem", 0);
    d.vTotBag = Dinheiro(ini, s, "vTotBag");
    d.vTotDFe = Dinheiro(ini, s, "vTotDFe");
    d.pgto.nPag = ini.ReadInteger(s, "nPag", 0);
    d.pgto.idTransacao = ini.ReadString(s, "idTransacao", "");
    d.pgto.tpMeioPgto = ini.ReadString(s, "tpMeioPgto", "");
    d.pgto.CNPJReceb = ini.ReadString(s, "CNPJReceb", "");
    d.pgto.CNPJBasePSP = ini.ReadString(s, "CNPJBasePSP", "");
    d.nProtVincPgto = ini.ReadString(s, "nProtVincPgto", "");
  }
  return true;
}

bool TEventoBPe::LerArquivoXml(const std::string& ANomeArquivo) {
  return LerTextoXml(vero::foundation::CarregarArquivo(ANomeArquivo));
}

// Parses with a separate answer reader and copies its fields into a new item, so the events
// already in the list are untouched.
bool TEventoBPe::LerTextoXml(const std::string& AXml) {
  TRetEventoBPe leitor;
  leitor.XmlRetorno = vero::foundation::RemoverUTF8BOM(AXml);
  const bool lido = leitor.LerXml();

  TInfEventoCollectionItem& item = *Evento.New();
  // Keeps the text as received, including a byte order mark that the reader did not see.
  item.XML = AXml;
  TInfEvento& ev = item.InfEvento;
  const TInfEvento& o = leitor.InfEvento;
  ev.Id = o.Id;
  // Stores the resolved code: a document without cOrgao gets the State of its key, and changing
  // chBPe later no longer affects it.
  ev.cOrgao = o.GetcOrgao();
  ev.tpAmb = o.tpAmb;
  ev.CNPJ = o.CNPJ;
  ev.chBPe = o.chBPe;
  ev.dhEvento = o.dhEvento;
  ev.tpEvento = o.tpEvento;
  ev.nSeqEvento = o.nSeqEvento;
  // The IBS/CBS group stays behind: the loaders carry no tax group.
  TDetEvento& d = ev.detEvento;
  const TDetEvento& od = o.detEvento;
  d.descEvento = od.descEvento;
  d.nProt = od.nProt;
  d.xJust = od.xJust;
  d.poltrona = od.poltrona;
  d.qBagagem = od.qBagagem;
  d.vTotBag = od.vTotBag;
  d.vTotDFe = od.vTotDFe;
  d.nProtVincPgto = od.nProtVincPgto;
  d.pgto = od.pgto;

  // A URI copied here is what makes GerarXml write the signature again.
  item.signature.URI = leitor.signature.URI;
  item.signature.DigestValue = leitor.signature.DigestValue;
  item.signature.SignatureValue = leitor.signature.SignatureValue;
  item.signature.X509Certificate = leitor.signature.X509Certificate;

  // Copying the whole answer would overwrite the item's file name, so it is saved first and put
  // back afterwards.
  const std::string nomeArquivo = item.RetInfEvento.NomeArquivo;
  item.RetInfEvento = leitor.RetInfEvento;
  item.RetInfEvento.NomeArquivo = nomeArquivo;
  return lido;
}

}  // namespace vero::documents::bpe
