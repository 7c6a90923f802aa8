// The CT-e XML reader: the frame (wrapper, kind, protocol, supplement,
// signature) and the groups that open a document. The transport contents
// and the modals are in CTeXmlReaderModais.cpp.

#include "documents/cte/CTeXmlReader.h"

#include <string>

#include "documents/cte/CTeXmlReaderLeitura.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::cte {

namespace leitura {

void LerEndereco(TEndereco& e, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(e, no, campos::kEnderecoLinhas<TEndereco>);
  Ler(e, no, campos::kEnderecoPais);
}

void LerEnderEmit(TEnderEmit& e, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(e, no, campos::kEnderecoLinhas<TEnderEmit>);
  Ler(e, no, campos::kEnderEmitFone);
}

int TextoInteiro(const TVozuXmlNode* pai, std::string_view tag) {
  return vero::rtl::StrToInt(Texto(pai, tag));
}

}  // namespace leitura

namespace {

using namespace leitura;
using vero::rtl::Exception;

void LerToma4(TIde& ide, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  TToma4& t = ide.toma4;
  Ler(t, no, campos::kToma4Toma);
  ide.toma3.toma = t.toma;
  t.CNPJCPF = LerCNPJCPFNode(no);
  t.IE = Texto(no, "IE");
  Ler(t, no, campos::kToma4);
  Ler(t, no, campos::kToma4Email);
  LerEndereco(t.enderToma, Filho(no, "enderToma"));
}

void LerGCompraGov(TgCompraGovReduzido& g, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(g, no, campos::kGCompraGov, TBuscaCampo::Nome);
  g.refDFe.Clear();
  for (const TVozuXmlNode* r : FilhosExatos(no, "refDFeAnt"))
    g.refDFe.New()->refDFeAnt = LerConteudoTag(r, TFormatoCampo::fcTexto).AsString();
}

void LerIde(TIde& ide, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  // The rows whose reading differs from what the writer does with them
  // are read below.
  LerSem(ide, no, campos::kIde,
         {"CFOP", "mod", "serie", "tpEmis", "tpAmb", "procEmi", "forPag", "indGlobalizado", "retira", "indIEToma"});
  ide.CFOP = TextoInteiro(no, "CFOP");
  ide.mod = TextoInteiro(no, "mod");
  ide.serie = TextoInteiro(no, "serie");
  ide.tpEmis = VozuDFeConversao::StrToTipoEmissao(Texto(no, "tpEmis"));
  ide.tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(no, "tpAmb"));
  // The GTV-e's layout has no emission process: an absent tag keeps the
  // field, a present one is read strictly.
  if (Filho(no, "procEmi") != nullptr) LerCampo(ide, no, campos::Linha<TIde>(campos::kIde, "procEmi"), TBuscaCampo::NomeLocal);
  ide.indGlobalizado = Texto(no, "indGlobalizado") == "1" ? TIndicador::tiSim : TIndicador::tiNao;
  if (const std::string r = Texto(no, "retira"); !r.empty()) {
    bool ok = false;
    ide.retira = vkteConversaoCTe::StrToTpRetira(ok, r);
  }
  if (const std::string i = Texto(no, "indIEToma"); !i.empty()) ide.indIEToma = VozuDFeConversao::StrToindIEDest(i);
  ide.dhSaidaOrig = DataHora(no, "dhSaidaOrig");
  ide.dhChegadaDest = DataHora(no, "dhChegadaDest");

  LerGCompraGov(ide.gCompraGov, FilhoExato(no, "gCompraGov"));
  ide.infPercurso.Clear();
  for (const TVozuXmlNode* p : Filhos(no, "infPercurso")) Ler(*ide.infPercurso.New(), p, campos::kInfPercurso);
  const TVozuXmlNode* toma3 = Filho(no, "toma03");
  if (toma3 == nullptr) toma3 = Filho(no, "toma3");
  if (toma3 == nullptr) toma3 = Filho(no, "toma");
  if (toma3 != nullptr) Ler(ide.toma3, toma3, campos::kToma3);
  const TVozuXmlNode* toma4 = Filho(no, "toma4");
  if (toma4 == nullptr) toma4 = Filho(no, "tomaTerceiro");
  LerToma4(ide, toma4);
}

void LerEntrega(TEntrega& e, const TVozuXmlNode* no) {
  // A document without a delivery group has no schedule: left at the
  // model's first values it would be written again as "no date, no time".
  e.TipoData = TvkteTipoDataPeriodo::tdNaoInformado;
  e.TipoHora = TvkteTipoHorarioIntervalo::thNaoInformado;
  if (no == nullptr) return;
  if (const TVozuXmlNode* d = Filho(no, "semData")) {
    e.TipoData = TvkteTipoDataPeriodo::tdSemData;
    Ler(e.semData, d, campos::kSemData);
  } else if (const TVozuXmlNode* d2 = Filho(no, "comData")) {
    e.TipoData = TvkteTipoDataPeriodo::tdNaData;
    Ler(e.comData, d2, campos::kComData);
  } else if (const TVozuXmlNode* d3 = Filho(no, "noPeriodo")) {
    e.TipoData = TvkteTipoDataPeriodo::tdNoPeriodo;
    Ler(e.noPeriodo, d3, campos::kNoPeriodo);
  }
  if (const TVozuXmlNode* h = Filho(no, "semHora")) {
    e.TipoHora = TvkteTipoHorarioIntervalo::thSemHorario;
    Ler(e.semHora, h, campos::kSemHora);
  } else if (const TVozuXmlNode* h2 = Filho(no, "comHora")) {
    e.TipoHora = TvkteTipoHorarioIntervalo::thNoHorario;
    Ler(e.comHora, h2, campos::kComHora);
    e.comHora.hProg = Hora(h2, "hProg");
  } else if (const TVozuXmlNode* h3 = Filho(no, "noInter")) {
    e.TipoHora = TvkteTipoHorarioIntervalo::thNoIntervalo;
    Ler(e.noInter, h3, campos::kNoInter);
    e.noInter.hIni = Hora(h3, "hIni");
    e.noInter.hFim = Hora(h3, "hFim");
  }
}

void LerObs(TObsContCollection& lista, const TVozuXmlNode* compl_, std::string_view tag) {
  for (const TVozuXmlNode* o : Filhos(compl_, tag)) {
    TObsContCollectionItem& item = *lista.New();
    item.xCampo = LerConteudoAtributo(o->Attributes().Find("xCampo"));
    Ler(item, o, campos::kObsCont);
  }
}

void LerCompl(TCompl& c, const TVozuXmlNode* no) {
  if (no == nullptr) {
    LerEntrega(c.Entrega, nullptr);
    return;
  }
  Ler(c, no, campos::kCompl);
  if (const TVozuXmlNode* f = Filho(no, "fluxo")) {
    Ler(c.fluxo, f, campos::kFluxoOrig);
    Ler(c.fluxo, f, campos::kFluxoDest);
    for (const TVozuXmlNode* p : Filhos(f, "pass")) Ler(*c.fluxo.pass.New(), p, campos::kPass);
  }
  LerEntrega(c.Entrega, Filho(no, "Entrega"));
  LerObs(c.ObsCont, no, "ObsCont");
  LerObs(c.ObsFisco, no, "ObsFisco");
}

void LerEmit(TEmit& e, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  e.CNPJ = LerCNPJCPFNode(no);
  Ler(e, no, campos::kEmit);
  Ler(e, no, campos::kEmitCRT);
  LerEnderEmit(e.enderEmit, Filho(no, "enderEmit"));
}

// The parties share their shape: CNPJ or CPF, the IE, the table's texts,
// the e-mail and the address.
template <typename G>
void LerParte(G& g, const TVozuXmlNode* no, Tabela<G> campos_, Tabela<G> email, TEndereco& ender,
              std::string_view tagEnder) {
  if (no == nullptr) return;
  g.CNPJCPF = LerCNPJCPFNode(no);
  g.IE = Texto(no, "IE");
  Ler(g, no, campos_);
  Ler(g, no, email);
  LerEndereco(ender, Filho(no, tagEnder));
}

void LerToma(TToma& t, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  LerParte(t, no, Tabela<TToma>(campos::kToma), Tabela<TToma>(campos::kTomaEmail), t.enderToma, "enderToma");
  if (const std::string i = Texto(no, "indIEToma"); !i.empty()) t.indIEToma = VozuDFeConversao::StrToindIEDest(i);
}

void LerVPrest(TVPrest& v, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(v, no, campos::kVPrest);
  LerComp(v.Comp, no);
}

void LerICMS(TICMS& icms, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  using VozuDFeConversao::TCSTIcms;
  if (const TVozuXmlNode* g = Filho(no, "ICMS00")) {
    icms.CST = TCSTIcms::cst00;
    Ler(icms.ICMS00, g, campos::kICMS00);
  }
  if (const TVozuXmlNode* g = Filho(no, "ICMS20")) {
    icms.CST = TCSTIcms::cst20;
    Ler(icms.ICMS20, g, campos::kICMS20);
  }
  if (const TVozuXmlNode* g = Filho(no, "ICMS45")) {
    Ler(icms.ICMS45, g, campos::kICMS45);
    const TCSTIcms cst = icms.ICMS45.CST;
    if (cst == TCSTIcms::cst40 || cst == TCSTIcms::cst41 || cst == TCSTIcms::cst51) icms.CST = cst;
  }
  if (const TVozuXmlNode* g = Filho(no, "ICMS60")) {
    icms.CST = TCSTIcms::cst60;
    Ler(icms.ICMS60, g, campos::kICMS60);
  }
  if (const TVozuXmlNode* g = Filho(no, "ICMS90")) {
    icms.CST = TCSTIcms::cst90;
    Ler(icms.ICMS90, g, campos::kICMS90);
  }
  if (const TVozuXmlNode* g = Filho(no, "ICMSOutraUF")) {
    icms.CST = TCSTIcms::cstICMSOutraUF;
    Ler(icms.ICMSOutraUF, g, campos::kICMSOutraUF);
  }
  if (const TVozuXmlNode* g = Filho(no, "ICMSSN")) {
    icms.CST = TCSTIcms::cstICMSSN;
    Ler(icms.ICMSSN, g, campos::kICMSSN);
    // The writer's CST is a constant; the older layout has none.
    if (Filho(g, "CST") != nullptr) icms.ICMSSN.CST = VozuDFeConversao::StrToCSTICMS(Texto(g, "CST"));
  }
}

template <typename G>
void LerAliquota(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  if (no == nullptr) return;
  Ler(g, no, tabela, TBuscaCampo::Nome);
  if (const TVozuXmlNode* d = FilhoExato(no, "gDif")) Ler(g.gDif, d, campos::kGDif, TBuscaCampo::Nome);
  if (const TVozuXmlNode* d = FilhoExato(no, "gDevTrib")) Ler(g.gDevTrib, d, campos::kGDevTrib, TBuscaCampo::Nome);
  if (const TVozuXmlNode* d = FilhoExato(no, "gRed")) Ler(g.gRed, d, campos::kGRed, TBuscaCampo::Nome);
}

void LerIBSCBS(TIBSCBS& t, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  constexpr TBuscaCampo exato = TBuscaCampo::Nome;
  Ler(t, no, campos::kIBSCBS, exato);
  const std::string doacao = Texto(no, "indDoacao", exato);
  t.indDoacao = doacao.empty() ? TIndicadorEx::tieNenhum : VozuDFeConversao::StrToIndicadorEx(doacao);
  if (const TVozuXmlNode* g = FilhoExato(no, "gIBSCBS")) {
    TgIBSCBS& v = t.gIBSCBS;
    Ler(v, g, campos::kGIBSCBS, exato);
    LerAliquota(v.gIBSUF, FilhoExato(g, "gIBSUF"), Tabela<TgIBSUFValores>(campos::kGIBSUF));
    LerAliquota(v.gIBSMun, FilhoExato(g, "gIBSMun"), Tabela<TgIBSMunValores>(campos::kGIBSMun));
    LerAliquota(v.gCBS, FilhoExato(g, "gCBS"), Tabela<TgCBSValores>(campos::kGCBS));
    if (const TVozuXmlNode* r = FilhoExato(g, "gTribRegular")) Ler(v.gTribRegular, r, campos::kGTribRegular, exato);
    if (const TVozuXmlNode* r = FilhoExato(g, "gTribCompraGov"))
      Ler(v.gTribCompraGov, r, campos::kGTribCompraGov, exato);
  }
  if (const TVozuXmlNode* e = FilhoExato(no, "gEstornoCred")) Ler(t.gEstornoCred, e, campos::kGEstornoCred, exato);
}

void LerImp(TImp& imp, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(imp, no, campos::kImp);
  LerICMS(imp.ICMS, Filho(no, "ICMS"));
  if (const TVozuXmlNode* g = Filho(no, "ICMSUFFim")) Ler(imp.ICMSUFFim, g, campos::kICMSUFFim);
  if (const TVozuXmlNode* g = Filho(no, "infTribFed")) Ler(imp.infTribFed, g, campos::kInfTribFed);
  LerIBSCBS(imp.IBSCBS, FilhoExato(no, "IBSCBS"));
  Ler(imp, no, campos::kImpTotal);
}

void LerPgtoVinc(TpgtoVinc& p, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  for (const TVozuXmlNode* g : FilhosExatos(no, "pgto")) {
    TpgtoCollectionItem& item = *p.pgto.New();
    item.nPag = vero::rtl::StrToInt(LerConteudoAtributo(g->Attributes().Find("nPag")));
    item.idTransacao = LerConteudoAtributo(g->Attributes().Find("idTransacao"));
    Ler(item, g, campos::kPgto, TBuscaCampo::Nome);
  }
}

void LerAutXML(TautXMLCollection& lista, const TVozuXmlNode* infCte) {
  lista.Clear();
  for (const TVozuXmlNode* a : Filhos(infCte, "autXML")) lista.New()->CNPJCPF = LerCNPJCPFNode(a);
}

void LerInfRespTec(TinfRespTec& r, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  r.CNPJ = Texto(no, "CNPJ");
  Ler(r, no, campos::kInfRespTec);
  r.idCSRT = LerConteudoTag(Filho(no, "idCSRT"), TFormatoCampo::fcInteiro).AsInteger();
  r.hashCSRT = Texto(no, "hashCSRT");
}

void LerTotal(TCTe& cte, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(cte.total, no, campos::kTotal);
  if (cte.ide.tpCTe == TvkteTipoCTe::tcCTeSimp) Ler(cte.imp, no, campos::kTotalDFe);
}

void LerProtocolo(TProcCTe& p, const TVozuXmlNode* prot) {
  const TVozuXmlNode* inf = Filho(prot, "infProt");
  if (inf == nullptr) return;
  p.tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(inf, "tpAmb"));
  p.verAplic = Texto(inf, "verAplic");
  p.chCTe = Texto(inf, "chCTe");
  p.dhRecbto = DataHora(inf, "dhRecbto");
  p.nProt = Texto(inf, "nProt");
  p.digVal = Texto(inf, "digVal");
  p.cStat = LerConteudoTag(Filho(inf, "cStat"), TFormatoCampo::fcInteiro).AsInteger();
  p.xMotivo = Texto(inf, "xMotivo");
  p.cMsg = LerConteudoTag(Filho(inf, "cMsg"), TFormatoCampo::fcInteiro).AsInteger();
  p.xMsg = Texto(inf, "xMsg");
}

void LerSupl(TinfCTeSupl& s, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  std::string qr = Texto(no, "qrCodCTe", TBuscaCampo::Nome);
  // A text that carries the markers literally.
  if (size_t i = qr.find("<![CDATA["); i != std::string::npos) qr.erase(i, 9);
  if (size_t i = qr.find("]]>"); i != std::string::npos) qr.erase(i, 3);
  s.qrCodCTe = qr;
}

void LerAssinatura(TSignature& s, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  if (const TVozuXmlNode* ref = Filho(Filho(no, "SignedInfo"), "Reference")) {
    s.URI = LerConteudoAtributo(ref->Attributes().Find("URI"));
    s.DigestValue = Texto(ref, "DigestValue", TBuscaCampo::Nome);
  }
  s.SignatureValue = Texto(no, "SignatureValue", TBuscaCampo::Nome);
  if (const TVozuXmlNode* x509 = Filho(Filho(no, "KeyInfo"), "X509Data"))
    s.X509Certificate = Texto(x509, "X509Certificate", TBuscaCampo::Nome);
}

struct TEmbrulho {
  std::string_view Raiz;
  std::string_view Documento;
};
constexpr TEmbrulho kEmbrulhos[] = {
    {"cteProc", "CTe"}, {"cteOSProc", "CTeOS"}, {"cteSimpProc", "CTeSimp"}, {"GTVeProc", "GTVe"}};

}  // namespace

bool TCTeXmlReader::LerXml() {
  if (cte_ == nullptr) throw Exception("Destino não informado, informe a classe [TCTe] de destino.");
  if (Arquivo().empty()) throw Exception("Arquivo Xml do CTe não carregado.");
  Document().Clear();
  Document().LoadFromXml(Arquivo());
  TCTe& cte = *cte_;

  const TVozuXmlNode* raiz = Document().Root();
  const TVozuXmlNode* documento = raiz;
  for (const TEmbrulho& e : kEmbrulhos) {
    if (raiz == nullptr || raiz->Name() != e.Raiz) continue;
    if (const TVozuXmlNode* prot = Filho(raiz, "protCTe")) LerProtocolo(cte.procCTe, prot);
    documento = Filho(raiz, e.Documento);
    break;
  }
  const TVozuXmlNode* infCte = Filho(documento, "infCte");
  if (infCte == nullptr) throw Exception("Arquivo Xml incorreto.");
  const TVozuXmlAttribute* id = infCte->Attributes().Find("Id");
  if (id == nullptr) throw Exception("Não encontrei o atributo: Id.");
  cte.infCte.Id = id->Content();
  const TVozuXmlAttribute* versao = infCte->Attributes().Find("versao");
  if (versao == nullptr) throw Exception("Não encontrei o atributo: versão.");
  cte.infCte.versao = vero::foundation::TextoParaFloat(versao->Content());

  LerIde(cte.ide, Filho(infCte, "ide"));
  const auto tpCTe = cte.ide.tpCTe;
  const auto c = [infCte](std::string_view tag) { return Filho(infCte, tag); };
  LerCompl(cte.compl_, c("compl"));
  LerEmit(cte.emit, c("emit"));
  if (tpCTe == TvkteTipoCTe::tcGTVe) {
    LerParte(cte.rem, c("rem"), Tabela<TRem>(campos::kRem), Tabela<TRem>(campos::kRemEmail), cte.rem.enderReme,
             "enderReme");
    LerParte(cte.dest, c("dest"), Tabela<TDest>(campos::kDest), Tabela<TDest>(campos::kDestEmail),
             cte.dest.enderDest, "enderDest");
    LerEnderEmit(cte.origem, c("origem"));
    LerEnderEmit(cte.destino, c("destino"));
    LerDetGTV(cte.detGTV, c("detGTV"));
  } else if (tpCTe == TvkteTipoCTe::tcCTeSimp || tpCTe == TvkteTipoCTe::tcSubstCTeSimpl) {
    LerToma(cte.toma, c("toma"));
    LerInfCarga(cte.infCarga, c("infCarga"));
    LerDet(cte.det, infCte);
    LerInfModalSimp(cte.infModal, c("infModal"));
    LerCobr(cte.cobr, c("cobr"));
    LerInfCteSub(cte.infCteSub, c("infCteSub"));
    LerImp(cte.imp, c("imp"));
    LerPgtoVinc(cte.pgtoVinc, FilhoExato(infCte, "pgtoVinc"));
    LerTotal(cte, c("total"));
  } else if (cte.ide.mod == 57) {
    LerParte(cte.rem, c("rem"), Tabela<TRem>(campos::kRem), Tabela<TRem>(campos::kRemEmail), cte.rem.enderReme,
             "enderReme");
    LerParte(cte.exped, c("exped"), Tabela<TExped>(campos::kExped), Tabela<TExped>(campos::kExpedEmail),
             cte.exped.enderExped, "enderExped");
    LerParte(cte.receb, c("receb"), Tabela<TReceb>(campos::kReceb), Tabela<TReceb>(campos::kRecebEmail),
             cte.receb.enderReceb, "enderReceb");
    LerParte(cte.dest, c("dest"), Tabela<TDest>(campos::kDest), Tabela<TDest>(campos::kDestEmail),
             cte.dest.enderDest, "enderDest");
    LerVPrest(cte.vPrest, c("vPrest"));
    LerImp(cte.imp, c("imp"));
    LerPgtoVinc(cte.pgtoVinc, FilhoExato(infCte, "pgtoVinc"));
    LerInfCTeNorm(cte.infCTeNorm, c("infCTeNorm"));
    LerInfCteComp(cte, infCte);
    LerInfCteAnu(cte.infCteAnu, c("infCteAnu"));
  } else {
    LerToma(cte.toma, c("toma"));
    LerVPrest(cte.vPrest, c("vPrest"));
    LerImp(cte.imp, c("imp"));
    LerPgtoVinc(cte.pgtoVinc, FilhoExato(infCte, "pgtoVinc"));
    LerInfCTeNorm(cte.infCTeNorm, c("infCTeNorm"));
    LerInfCteComp(cte, infCte);
  }
  LerAutXML(cte.autXML, infCte);
  LerInfRespTec(cte.infRespTec, c("infRespTec"));

  LerSupl(cte.infCTeSupl, Filho(documento, "infCTeSupl"));
  LerAssinatura(cte.Signature, Filho(documento, "Signature"));
  return true;
}

}  // namespace vero::documents::cte
