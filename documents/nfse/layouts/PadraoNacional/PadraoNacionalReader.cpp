// Reading the national DPS and NFS-e through the layout's element tables
// (PadraoNacionalCampos.h), by local name: a prefixed document reads the same.

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using namespace padraonacional;  // NOLINT: the layout's tables

// A null node leaves g untouched, so callers can pass the result of Filho straight in and an
// optional group that is absent needs no check of its own.
template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  if (no != nullptr) LerCampos(g, no, tabela, TBuscaCampo::NomeLocal);
}

// Only the rows whose element is there: a table that names a field
// differently by version keeps what the document's own tag gave.
template <typename G>
void LerPresentes(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  // Presence is tested row by row, before the read, so an absent element never reaches LerCampo
  // and cannot overwrite a field that another row or table has already filled.
  if (no == nullptr) return;
  for (const TDescricaoCampo<G>& c : tabela)
    if (no->ChildNodes().FindLocal(c.Tag) != nullptr) LerCampo(g, no, c, TBuscaCampo::NomeLocal);
}

// Looks only at direct children and passes null through. Calls can therefore be chained: if "trib"
// is absent, asking it for "tribMun" gives null again instead of failing.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

std::string Atributo(const TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return {};
  return LerConteudoAtributo(no->Attributes().Find(nome));
}

// The root itself, or the first element of that local name below it.
const TVozuXmlNode* Procurar(const TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return nullptr;
  if (no->LocalName() == nome) return no;
  for (const TVozuXmlNode* f : no->ChildNodes())
    if (const TVozuXmlNode* r = Procurar(f, nome)) return r;
  return nullptr;
}

}  // namespace

// Throws when there is no text or no root element, but returns false when there is no target note
// or when the XML parses and holds neither an NFSe nor a DPS. Callers have to handle both
// outcomes.
bool TNFSeR_PadraoNacional::LerXml() {
  if (NFSe == nullptr) return false;
  // The readers' own errors before the parser's.
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  const std::string texto = NormatizarXml(Arquivo());
  // The node pointers used from here on belong to this document, so it must not be cleared or
  // reloaded until reading has ended.
  Document().Clear();
  Document().LoadFromXml(texto);
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  // NFSe has to be looked for before DPS: an NFS-e carries its DPS inside infNFSe, so the opposite
  // order would find that inner DPS and take an issued note for a mere RPS.
  if (const TVozuXmlNode* nfse = Procurar(raiz, "NFSe")) {
    tpXML = TtpXML::txmlNFSe;
    NFSe->tpXML = tpXML;
    LerNFSe(nfse);
    return true;
  }
  const TVozuXmlNode* dps = Procurar(raiz, "DPS");
  if (dps == nullptr) return false;
  tpXML = TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  LerDPS(dps);
  return true;
}

// Fills the issued note's own data first, then hands the embedded DPS to the same reader that
// serves a standalone one. With no infNFSe nothing is filled, yet LerXml still returns true.
void TNFSeR_PadraoNacional::LerNFSe(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* inf = Filho(ANode, "infNFSe");
  if (inf == nullptr) return;
  TinfNFSe& i = NFSe->infNFSe;
  std::string id = Atributo(inf, "Id");
  // Only a leading "NFS" is dropped: "NFS123" becomes "123", while an Id without the prefix is
  // kept whole. The trimmed text is also what goes into ChaveAcesso and CodigoVerificacao below.
  if (id.rfind("NFS", 0) == 0) id.erase(0, 3);
  i.Id = id;
  Ler(i, inf, kInfNFSeAntes);
  i.nNFSe = LerTextoFilho(inf, "nNFSe");
  Ler(i, inf, kInfNFSeDepois);
  i.dhProc = LerDataHoraFilho(inf, "dhProc");
  Ler(i, inf, kInfNFSeNDFSe);
  LerEmitente(Filho(inf, "emit"));
  NFSe->OutrasInformacoes = LerTextoFilho(inf, "xOutInf");
  Ler(i.valores, Filho(inf, "valores"), kValoresNFSe);
  // This group is the one computed on the note and goes to infNFSe.IBSCBS; the DPS has its own
  // group of the same name, which LerInfDPS stores in NFSe->IBSCBS.
  LerXMLIBSCBSNFSe(Filho(inf, "IBSCBS"), i.IBSCBS);
  NFSe->Numero = i.nNFSe;
  // The access key is the note's verification code.
  NFSe->ChaveAcesso = id;
  NFSe->CodigoVerificacao = id;
  LerDPS(Filho(inf, "DPS"));
}

void TNFSeR_PadraoNacional::LerEmitente(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosPessoa& e = NFSe->infNFSe.emit;
  e.Identificacao.CNPJCPF = LerCNPJCPFNode(ANode);
  // Takes just the fourth row of kIdentificacao (index 3, length 1). It depends on the order of
  // that table: inserting a row ahead of it would silently read another field here.
  Ler(e.Identificacao, ANode, std::span(kIdentificacao + 3, 1));
  Ler(e, ANode, kEmitNome);
  Ler(e.Endereco, Filho(ANode, "enderNac"), kEnderNac);
  Ler(e.Contato, ANode, kContato);
}

bool TNFSeR_PadraoNacional::LerIni() {
  return LerIniComLeiaute(*this, [this](const vero::rtl::TCustomIniFile& ini) { LerINISecaoEmitente(ini); });
}

// One section feeds two objects, the note's emit and the Prestador, each through its own key
// table. Without the section both keep what they had.
void TNFSeR_PadraoNacional::LerINISecaoEmitente(const vero::rtl::TCustomIniFile& AIni) {
  if (!AIni.SectionExists("Emitente")) return;
  LerChavesIni<TDadosPessoa>(AIni, "Emitente", NFSe->infNFSe.emit, Provider, kIniEmitente);
  LerChavesIni<TDadosPrestador>(AIni, "Emitente", NFSe->Prestador, Provider, kIniEmitentePrestador);
}

void TNFSeR_PadraoNacional::LerDPS(const TVozuXmlNode* ANode) { LerInfDPS(Filho(ANode, "infDPS")); }

void TNFSeR_PadraoNacional::LerInfDPS(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  NFSe->InfID.ID = Atributo(ANode, "Id");
  const std::string tpAmb = LerTextoFilho(ANode, "tpAmb");
  // Only the exact text "2" selects homologation; any other content counts as production. Ambiente
  // and NFSe->Producao are derived from the same text so that they agree.
  Ambiente = tpAmb == "2" ? VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                          : VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  NFSe->Producao = tpAmb == "2" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  NFSe->DataEmissao = LerDataHoraFilho(ANode, "dhEmi");
  Ler(*NFSe, ANode, kInfDPSAntes);
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(ANode, "serie");
  Ler(NFSe->IdentificacaoRps, ANode, kNumeroDPS);
  Ler(*NFSe, ANode, kInfDPSDepois);
  if (const TVozuXmlNode* subst = Filho(ANode, "subst")) Ler(NFSe->subst, subst, kSubst);
  // Each party and group reader from here to LerValores returns at once on null, so an optional
  // element that is absent leaves its part of the note as it was.
  LerPrestador(Filho(ANode, "prest"));
  LerTomador(Filho(ANode, "toma"));
  LerIntermediario(Filho(ANode, "interm"));
  LerServico(Filho(ANode, "serv"));
  LerValores(Filho(ANode, "valores"));
  LerXMLIBSCBS(Filho(ANode, "IBSCBS"), NFSe->IBSCBS);
}

// Has no null check of its own; the callers make sure the node exists before coming here.
void TNFSeR_PadraoNacional::LerIdentificacao(const TVozuXmlNode* ANode, TIdentificacao& Identificacao) {
  Identificacao.CNPJCPF = LerCNPJCPFNode(ANode);
  Ler(Identificacao, ANode, kIdentificacao);
}

// The part that differs between a national and a foreign address sits in endNac or endExt, while
// the common fields are direct children of the node and are read in either case.
void TNFSeR_PadraoNacional::LerEndereco(const TVozuXmlNode* ANode, TEndereco& Endereco) {
  if (ANode == nullptr) return;
  if (const TVozuXmlNode* nac = Filho(ANode, "endNac")) Ler(Endereco, nac, kEndNac);
  if (const TVozuXmlNode* ext = Filho(ANode, "endExt")) Ler(Endereco, ext, kEndExt);
  Ler(Endereco, ANode, kEnd);
}

void TNFSeR_PadraoNacional::LerPrestador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosPrestador& p = NFSe->Prestador;
  LerIdentificacao(ANode, p.IdentificacaoPrestador);
  Ler(p, ANode, kNome<TDadosPrestador, 0>);
  LerEndereco(Filho(ANode, "end"), p.Endereco);
  Ler(p.Contato, ANode, kContato);
  // The tax regime is nested in the provider's element but belongs to the whole note, so it is
  // written to NFSe and not to p. The special regime goes through Provider, which maps the code to
  // the enum.
  if (const TVozuXmlNode* reg = Filho(ANode, "regTrib")) {
    Ler(*NFSe, reg, kRegTrib);
    bool ok = false;
    NFSe->RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(reg, "regEspTrib"));
  }
}

void TNFSeR_PadraoNacional::LerTomador(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  LerIdentificacao(ANode, t.IdentificacaoTomador);
  Ler(t, ANode, kNome<TDadosTomador, 1>);
  LerEndereco(Filho(ANode, "end"), t.Endereco);
  Ler(t.Contato, ANode, kContato);
}

void TNFSeR_PadraoNacional::LerIntermediario(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosIntermediario& i = NFSe->Intermediario;
  LerIdentificacao(ANode, i.IdentificacaoIntermediario);
  Ler(i, ANode, kNome<TDadosIntermediario, 1>);
  LerEndereco(Filho(ANode, "end"), i.Endereco);
  Ler(i.Contato, ANode, kContato);
}

void TNFSeR_PadraoNacional::LerServico(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDadosServico& s = NFSe->Servico;
  Ler(s, Filho(ANode, "locPrest"), kLocPrest);
  const TVozuXmlNode* cServ = Filho(ANode, "cServ");
  s.ItemListaServico = LerTextoFilho(cServ, "cTribNac");
  Ler(s, cServ, kCServ);
  Ler(s.ComExterior, Filho(ANode, "comExt"), kComExt);
  // The work's data goes to NFSe->ConstrucaoCivil, outside Servico. The three tables are read by
  // presence, so a form of identification the document does not use cannot blank the one it does.
  if (const TVozuXmlNode* obra = Filho(ANode, "obra")) {
    TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
    LerPresentes(c, obra, kObraInscricao);
    LerPresentes(c, obra, kObraCodigo);
    LerPresentes(c, obra, kObraCIB);
    LerEnderecoSimples(Filho(obra, "end"), c.Endereco);
  }
  if (const TVozuXmlNode* evento = Filho(ANode, "atvEvento")) {
    LerPresentes(s.Evento, evento, kAtvEvento);
    LerPresentes(s.Evento, evento, kAtvEventoId);
    LerEnderecoSimples(Filho(evento, "end"), s.Evento.Endereco);
  }
  Ler(s.ExplRod, Filho(ANode, "explRod"), kExplRod);
  if (const TVozuXmlNode* info = Filho(ANode, "infoCompl")) {
    Ler(s.infoCompl, info, kInfoComplAntes);
    Ler(s.infoCompl, info, kInfoComplDepois);
    // Cleared before appending, so reading a second document into the same note does not pile its
    // items on top of the earlier ones.
    s.infoCompl.gItemPed.Clear();
    if (const TVozuXmlNode* g = Filho(info, "gItemPed"))
      for (const TVozuXmlNode* item : g->ChildNodes().FindAllLocal("xItemPed"))
        s.infoCompl.gItemPed.New()->xItemPed = item->Content();
  }
}

// Unlike LerEndereco, there is no endNac level here: the CEP table is read directly from the
// address node, and only when endExt is absent.
void TNFSeR_PadraoNacional::LerEnderecoSimples(const TVozuXmlNode* ANode, TEndereco& Endereco) {
  if (ANode == nullptr) return;
  if (const TVozuXmlNode* ext = Filho(ANode, "endExt")) {
    Ler(Endereco, ext, kEndSimplesExt);
  } else {
    Ler(Endereco, ANode, kEndSimplesCEP);
  }
  Ler(Endereco, ANode, kEnd);
}

void TNFSeR_PadraoNacional::LerValores(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  Ler(v, Filho(ANode, "vServPrest"), kVServPrest);
  Ler(v, Filho(ANode, "vDescCondIncond"), kVDescCondIncond);
  if (const TVozuXmlNode* dr = Filho(ANode, "vDedRed")) {
    // The deduction may come as a percentage, a value or a list of documents; reading by presence
    // keeps the unused forms from touching v.
    LerPresentes(v, dr, kDedRedPercentual);
    LerPresentes(v, dr, kDedRedValor);
    v.DocDeducao.Clear();
    if (const TVozuXmlNode* docs = Filho(dr, "documentos")) {
      for (const TVozuXmlNode* doc : docs->ChildNodes().FindAllLocal("docDedRed")) {
        // The item is already in the list when it is filled, and d refers to it in place, so
        // nothing has to be added at the end of the loop.
        TDocDeducaoCollectionItem& d = *v.DocDeducao.New();
        LerPresentes(d, doc, kDocDedRedChaves);
        Ler(d.NFSeMun, Filho(doc, "NFSeMun"), kDocNFSeMun);
        Ler(d.NFNFS, Filho(doc, "NFNFS"), kDocNFNFS);
        LerPresentes(d, doc, kDocDedRedOutros);
        // The provider's code back to its value.
        const std::string tp = LerTextoFilho(doc, "tpDedRed");
        // Reverse lookup by trying each enum value and comparing the provider's text for it.
        // drOutrasDeducoes is the upper bound, so it must stay the last value, with no gaps before
        // it. With no match, tpDedRed keeps the value it had.
        for (int k = 0; k <= static_cast<int>(TtpDedRed::drOutrasDeducoes); ++k)
          if (Provider.tpDedRedToStr(static_cast<TtpDedRed>(k)) == tp) d.tpDedRed = static_cast<TtpDedRed>(k);
        Ler(d, doc, kDocDedRedDepois);
        if (const TVozuXmlNode* f = Filho(doc, "fornec")) {
          LerIdentificacao(f, d.fornec.Identificacao);
          Ler(d.fornec, f, kNome<TInfoPessoa, 1>);
          LerEndereco(Filho(f, "end"), d.fornec.Endereco);
          Ler(d.fornec.Contato, f, kContato);
        }
      }
    }
  }
  // May be null; Filho then gives null for the three groups below and all of them are skipped.
  const TVozuXmlNode* trib = Filho(ANode, "trib");
  if (const TVozuXmlNode* mun = Filho(trib, "tribMun")) {
    Ler(v.tribMun, mun, kTribMunAntes);
    Ler(v.tribMun, mun, kTpImunidade);
    // exigSusp and BM are nested elements, yet their fields land flat in the same tribMun object
    // as those read directly from mun.
    Ler(v.tribMun, Filho(mun, "exigSusp"), kExigSusp);
    Ler(v.tribMun, Filho(mun, "BM"), kBM);
    Ler(v.tribMun, mun, kTribMunDepois);
  }
  if (const TVozuXmlNode* fed = Filho(trib, "tribFed")) {
    Ler(v.tribFed, Filho(fed, "piscofins"), kPisCofins);
    Ler(v.tribFed, fed, kRetencoesFederais);
  }
  if (const TVozuXmlNode* tot = Filho(trib, "totTrib")) {
    // The totals may come in a value group, a percentage group or directly under totTrib; a group
    // that is absent gives null and its table is skipped.
    Ler(v.totTrib, Filho(tot, "vTotTrib"), kVTotTrib);
    Ler(v.totTrib, Filho(tot, "pTotTrib"), kPTotTrib);
    Ler(v.totTrib, tot, kTotTribOutros);
  }
}

}  // namespace vero::documents::nfse
