#include "documents/mdfe/RetEventoMDFe.h"

#include <stdexcept>
#include <vector>

#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::mdfe {

namespace {

using E = TVozuTipoEvento;
using F = TFormatoCampo;
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;
constexpr auto& DataHora = LerDataHoraFilho;

// The group each written type is read from; other types read no detail.
constexpr struct {
  E tipo;
  const char* grupo;
} kGrupos[] = {
    {E::teCancelamento, "evCancMDFe"},
    {E::teEncerramento, "evEncMDFe"},
    {E::teInclusaoCondutor, "evIncCondutorMDFe"},
    {E::teInclusaoDFe, "evIncDFeMDFe"},
    {E::tePagamentoOperacao, "evPagtoOperMDFe"},
    {E::teConfirmaServMDFe, "evConfirmaServMDFe"},
    {E::teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe"},
};

const char* GrupoDe(E ATipo) {
  for (const auto& g : kGrupos)
    if (g.tipo == ATipo) return g.grupo;
  return nullptr;
}

std::vector<const TVozuXmlNode*> Filhos(const TVozuXmlNode* APai, std::string_view ANome) {
  std::vector<const TVozuXmlNode*> lista;
  if (APai == nullptr) return lista;
  for (TVozuXmlNode* n : APai->ChildNodes().FindAllLocal(ANome)) lista.push_back(n);
  return lista;
}

// An environment code other than 1 or 2 fails the reading.
TVozuTipoAmbiente Ambiente(const TVozuXmlNode* APai) {
  bool ok = false;
  const TVozuTipoAmbiente a = vknConversao::StrToTpAmb(ok, Texto(APai, "tpAmb"));
  if (!ok) throw std::runtime_error("tpAmb inválido");
  return a;
}

E TipoEvento(const std::string& ACodigo) {
  bool ok = false;
  return vkmdfeConversaoMDFe::StrToTpEventoMDFe(ok, ACodigo);
}

double Decimal(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(Filho(APai, ANome), F::fcDecimal2).AsDouble();
}

template <typename T, T (*Conv)(bool&, std::string_view)>
T Codigo(const TVozuXmlNode* APai, std::string_view ANome) {
  bool ok = false;
  return Conv(ok, Texto(APai, ANome));
}

void LerInfPag(const TVozuXmlNode* P, TinfPagCollectionItem& pag) {
  namespace mc = vkmdfeConversaoMDFe;
  pag.xNome = Texto(P, "xNome");
  pag.idEstrangeiro = Texto(P, "idEstrangeiro");
  pag.CNPJCPF = Texto(P, "CNPJ");
  if (pag.CNPJCPF.empty()) pag.CNPJCPF = Texto(P, "CPF");
  pag.vContrato = Decimal(P, "vContrato");
  pag.vAdiant = Decimal(P, "vAdiant");
  pag.indPag = Codigo<mc::TIndPag, &mc::StrToIndPagMDFe>(P, "indPag");
  if (Filho(P, "indAntecipaAdiant") != nullptr)
    pag.indAntecipaAdiant = Texto(P, "indAntecipaAdiant") == "1" ? TIndicador::tiSim : TIndicador::tiNao;
  pag.tpAntecip = Codigo<mc::TtpAntecip, &mc::StrToTpAntecip>(P, "tpAntecip");
  for (const TVozuXmlNode* c : Filhos(P, "Comp")) {
    TCompCollectionItem& comp = *pag.Comp.New();
    comp.tpComp = Codigo<mc::TComp, &mc::StrToTpCompMDFe>(c, "tpComp");
    comp.vComp = Decimal(c, "vComp");
    comp.xComp = Texto(c, "xComp");
  }
  if (pag.indPag == mc::TIndPag::ipPrazo)
    for (const TVozuXmlNode* p : Filhos(P, "infPrazo")) {
      TInfPrazoCollectionItem& prazo = *pag.infPrazo.New();
      prazo.nParcela = Inteiro(p, "nParcela");
      prazo.dVenc = LerDataFilho(p, "dVenc");
      prazo.vParcela = Decimal(p, "vParcela");
    }
  if (const TVozuXmlNode* b = Filho(P, "infBanc")) {
    pag.infBanc.PIX = Texto(b, "PIX");
    pag.infBanc.CNPJIPEF = Texto(b, "CNPJIPEF");
    pag.infBanc.codBanco = Texto(b, "codBanco");
    pag.infBanc.codAgencia = Texto(b, "codAgencia");
  }
}

void LerDetalhe(const TVozuXmlNode* G, TDetEvento& d) {
  d.descEvento = Texto(G, "descEvento");
  d.nProt = Texto(G, "nProt");
  d.dtEnc = LerDataFilho(G, "dtEnc");
  d.cUF = Inteiro(G, "cUF");
  d.cMun = Inteiro(G, "cMun");
  d.xJust = Texto(G, "xJust");
  if (const TVozuXmlNode* c = Filho(G, "condutor")) {
    d.xNome = Texto(c, "xNome");
    d.CPF = Texto(c, "CPF");
  }
  if (Texto(G, "indEncPorTerceiro") == "1") d.indEncPorTerceiro = TIndicador::tiSim;
  d.cMunCarrega = Inteiro(G, "cMunCarrega");
  d.xMunCarrega = Texto(G, "xMunCarrega");
  if (const TVozuXmlNode* v = Filho(G, "infViagens")) {
    d.infViagens.qtdViagens = Inteiro(v, "qtdViagens");
    d.infViagens.nroViagem = Inteiro(v, "nroViagem");
  }
  for (const TVozuXmlNode* i : Filhos(G, "infDoc")) {
    TInfDocCollectionItem& doc = *d.infDoc.New();
    doc.cMunDescarga = Inteiro(i, "cMunDescarga");
    doc.xMunDescarga = Texto(i, "xMunDescarga");
    doc.chNFe = Texto(i, "chNFe");
  }
  for (const TVozuXmlNode* p : Filhos(G, "infPag")) LerInfPag(p, *d.infPag.New());
}

void LerInfEvento(const TVozuXmlNode* I, TInfEvento& ev) {
  if (I == nullptr) return;
  ev.Id = LerConteudoAtributo(I->Attributes().Find("Id"));
  ev.cOrgao = Inteiro(I, "cOrgao");
  ev.tpAmb = Ambiente(I);
  ev.CNPJCPF = Texto(I, "CNPJ");
  if (ev.CNPJCPF.empty()) ev.CNPJCPF = Texto(I, "CPF");
  ev.chMDFe = Texto(I, "chMDFe");
  ev.dhEvento = DataHora(I, "dhEvento");
  ev.tpEvento = TipoEvento(Texto(I, "tpEvento"));
  ev.nSeqEvento = Inteiro(I, "nSeqEvento");
  ev.VersaoEvento = Texto(I, "verEvento");
  const TVozuXmlNode* D = Filho(I, "detEvento");
  if (D == nullptr) return;
  ev.VersaoEvento = LerConteudoAtributo(D->Attributes().Find("versaoEvento"));
  const char* grupo = GrupoDe(ev.tpEvento);
  if (grupo == nullptr) return;
  if (const TVozuXmlNode* G = Filho(D, grupo)) LerDetalhe(G, ev.detEvento);
}

}  // namespace

bool TRetEventoMDFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc.Root();
    auto lerRespostas = [this](const TVozuXmlNode* ARet) {
      for (const TVozuXmlNode* i : Filhos(ARet, "infEvento")) {
        TRetInfEvento& r = retEvento.New()->RetInfEvento;
        r.XML = i->OuterXml();
        r.Id = LerConteudoAtributo(i->Attributes().Find("Id"));
        r.tpAmb = Ambiente(i);
        r.verAplic = Texto(i, "verAplic");
        r.cOrgao = Inteiro(i, "cOrgao");
        r.cStat = Inteiro(i, "cStat");
        r.xMotivo = Texto(i, "xMotivo");
        r.chMDFe = Texto(i, "chMDFe");
        r.tpEvento = TipoEvento(Texto(i, "tpEvento"));
        r.xEvento = Texto(i, "xEvento");
        r.nSeqEvento = Inteiro(i, "nSeqEvento");
        r.dhRegEvento = DataHora(i, "dhRegEvento");
        r.nProt = Texto(i, "nProt");
        tpAmb = r.tpAmb;
        cStat = r.cStat;
        xMotivo = r.xMotivo;
      }
    };
    const std::string nome = raiz != nullptr ? raiz->LocalName() : std::string();
    if (nome == "procEventoMDFe") {
      versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
      const TVozuXmlNode* evento = Filho(raiz, "eventoMDFe");
      if (evento == nullptr) evento = Filho(raiz, "evento");
      if (evento == nullptr) throw std::runtime_error("procEventoMDFe sem evento");
      LerInfEvento(Filho(evento, "infEvento"), InfEvento);
      LerSignature(Filho(evento, "Signature"), Signature);
      if (const TVozuXmlNode* ret = Filho(raiz, "retEventoMDFe")) lerRespostas(ret);
    } else if (nome == "retEventoMDFe") {
      lerRespostas(raiz);
    } else if (nome == "eventoMDFe" || nome == "evento") {
      LerInfEvento(Filho(raiz, "infEvento"), InfEvento);
    }
    return true;
  } catch (...) {
    return false;
  }
}

TRetConsSitMDFe::TRetConsSitMDFe(const std::string& AVersao)
    : fprotMDFe(std::make_unique<TProcDFe>(AVersao, std::string(" xmlns=\"") + cMDFeNameSpace + "\"", "mdfeProc",
                                           "MDFe")),
      fprocInfraSA(std::make_unique<TProcInfraSA>()) {}

bool TRetConsSitMDFe::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    verAplic = Texto(raiz, "verAplic");
    tpAmb = Ambiente(raiz);
    cUF = Inteiro(raiz, "cUF");
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Texto(raiz, "xMotivo");
    chMDFe = Texto(raiz, "chMDFe");

    if (cStat == 100 || cStat == 101 || cStat == 132) {
      if (const TVozuXmlNode* prot = Filho(raiz, "protMDFe")) {
        XMLprotMDFe = prot->OuterXml();
        if (const TVozuXmlNode* inf = Filho(prot, "infProt")) {
          TProcDFe& p = *fprotMDFe;
          p.tpAmb = Ambiente(inf);
          p.verAplic = Texto(inf, "verAplic");
          p.chDFe = Texto(inf, "chMDFe");
          p.dhRecbto = DataHora(inf, "dhRecbto");
          p.nProt = Texto(inf, "nProt");
          p.digVal = Texto(inf, "digVal");
          p.cStat = Inteiro(inf, "cStat");
          p.xMotivo = Texto(inf, "xMotivo");
        }
        // The layout puts it beside infProt; older answers carried it inside.
        const TVozuXmlNode* fisco = Filho(prot, "infFisco");
        if (fisco == nullptr) fisco = Filho(Filho(prot, "infProt"), "infFisco");
        if (fisco != nullptr) {
          fprotMDFe->cMsg = Inteiro(fisco, "cMsg");
          fprotMDFe->xMsg = Texto(fisco, "xMsg");
        }
        if (const TVozuXmlNode* infra = Filho(prot, "procInfraSA")) {
          fprocInfraSA->nProtDTe = Texto(infra, "nProtDTe");
          fprocInfraSA->dhProt = DataHora(infra, "dhProt");
        }
      }
    }
    fprocEventoMDFe = std::make_unique<TRetEventoMDFeCollection>();
    for (const TVozuXmlNode* pe : Filhos(raiz, "procEventoMDFe")) {
      TRetEventoMDFe& r = fprocEventoMDFe->New()->RetEventoMDFe;
      r.XmlRetorno = pe->OuterXml();
      r.XML = r.XmlRetorno;
      r.LerXml();
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TRetConsMDFeNaoEnc::LerXml() {
  if (XmlRetorno.empty()) return false;
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(XmlRetorno);
    const TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr) return false;
    versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
    verAplic = Texto(raiz, "verAplic");
    tpAmb = Ambiente(raiz);
    cUF = Inteiro(raiz, "cUF");
    cStat = Inteiro(raiz, "cStat");
    xMotivo = Texto(raiz, "xMotivo");
    fInfMDFe = std::make_unique<TRetInfMDFeCollection>();
    for (const TVozuXmlNode* i : Filhos(raiz, "infMDFe")) {
      TRetInfMDFeCollectionItem& item = *fInfMDFe->New();
      item.chMDFe = Texto(i, "chMDFe");
      item.nProt = Texto(i, "nProt");
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace vero::documents::mdfe
