// The MDF-e writer's frame: the key and the roots, ide, emit, infModal's
// choice, the documents of infDoc, and the groups that close infMDFe. The
// fields come from MDFeCampos.h; the modal groups are in
// MDFeXmlWriterModais.cpp.

#include "documents/mdfe/MDFeXmlWriter.h"

#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ProtocoloXml.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/mdfe/MDFeCampos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

namespace {

constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr int kCodigoBrasil = 1058;
// With this city code, GerarEnderEmit looks up no name in the city table.
constexpr int kCodigoExterior = 9999999;

using TNos = TMDFeXmlWriter::TNos;

// Two decimals and a dot whatever the locale, so 3 becomes 3.00. The versao attributes of the root
// and of infMDFe, and the protocol, take this form.
std::string FormatarVersao(double versao) { return vero::foundation::FloatToString(versao, '.', "#0.00"); }

// Text made only of blanks counts as empty.
bool EmBranco(const std::string& texto) { return vero::rtl::Trim(texto).empty(); }

// Takes the list by value and moves each node out of it, so the parent owns them afterwards. An
// empty list adds nothing, which lets builders return one for a group that does not apply.
void Anexar(TVozuXmlNode& no, TNos nos) {
  for (auto& n : nos) no.AppendChild(std::move(n));
}

// A key is judged by its digits, and only when it has some.
void ConferirChave(TMDFeXmlWriter& w, const std::string& chave, std::string_view id, std::string_view tag,
                   std::string_view descricao) {
  if (!vero::foundation::OnlyNumber(chave).empty() && !ValidarChaveAcesso(chave))
    w.AdicionarAlerta(id, tag, descricao, err_msg_invalido);
}

}  // namespace

// Only the address is kept, so the model must outlive the writer. It is not read-only either:
// GerarXml writes the key's parts back into it.
TMDFeXmlWriter::TMDFeXmlWriter(TMDFe& AMDFe) : mdfe_(&AMDFe) {}

std::unique_ptr<TVozuXmlWriterOptions> TMDFeXmlWriter::CreateOptions() {
  return std::make_unique<TMDFeXmlWriterOptions>();
}

void TMDFeXmlWriter::AlertarOcorrencias(int Quantidade, int Maximo, std::string_view ID, std::string_view Tag) {
  // Going over a limit is reported but cuts nothing; the callers have written all the items by
  // then. The limit itself is allowed: with a maximum of 50, the 50th item is silent and the 51st
  // raises the alert.
  if (Quantidade > Maximo) AdicionarAlerta(ID, Tag, "", std::string(kMaximoOcorrencias) + std::to_string(Maximo));
}

// Works in a fixed order: the layout version, then the access key, then the tree. The groups read
// VersaoDF and Chave, so both must be set before any of them is built. The model is changed on the
// way: the Id, the check digit, the numeric code and, when signing applies, the signature's URI.
bool TMDFeXmlWriter::GerarXml() {
  TMDFe& m = *mdfe_;
  // The alerts are those of this run alone; what an earlier run left is dropped first.
  ListaDeAlertas().Clear();
  bool ok = false;
  VersaoDF = DblToVersaoMDFe(ok, m.infMDFe.versao);

  // The model is a number in the key: a text that is not one stops here.
  const int modelo = vero::rtl::StrToInt(m.ide.mod);
  // The emission type enters the key as a number, and a code that is not numeric counts as 0.
  // Every later use of Chave, in the Id, the signature's URI and the CSRT hash, takes this one
  // value.
  Chave = MontarChaveAcesso(m.ide.cUF, m.ide.dhEmi, m.emit.CNPJCPF, m.ide.serie, m.ide.nMDF,
                            vero::rtl::StrToIntDef(vknConversao::TpEmisToStr(m.ide.tpEmis), 0), m.ide.cMDF, modelo);
  m.infMDFe.Id = "MDFe" + Chave;
  // The check digit is taken back from the finished key before GerarIde runs, so the ide group and
  // the key cannot disagree.
  m.ide.cDV = ExtrairDigitoChaveAcesso(Chave);
  // A code the key builder drew is kept.
  m.ide.cMDF = ExtrairCodigoChaveAcesso(Chave);

  TVozuXmlDocument& doc = Document();
  doc.Clear();
  std::unique_ptr<TVozuXmlNode> mdfeNo = doc.CreateElement("MDFe", cMDFeNameSpace);
  // The plain pointer is taken before ownership moves into the tree. Moving a unique_ptr does not
  // move the node, so it stays valid for the appends below, whether MDFe ends up as the root or
  // inside mdfeProc.
  TVozuXmlNode* mdfe = mdfeNo.get();
  // The protocol number alone decides the frame. With one, the root is mdfeProc holding MDFe and
  // then the protocol; without one, MDFe itself is the root.
  const bool processado = !m.procMDFe.nProt.empty();
  if (processado) {
    std::unique_ptr<TVozuXmlNode> proc = doc.CreateElement("mdfeProc", cMDFeNameSpace);
    proc->SetAttribute("versao", FormatarVersao(m.infMDFe.versao));
    proc->AppendChild(std::move(mdfeNo));
    doc.SetRoot(std::move(proc));
  } else {
    doc.SetRoot(std::move(mdfeNo));
  }

  mdfe->AppendChild(GerarInfMDFe());
  mdfe->AppendChild(GerarInfMDFeSupl());
  if (DeveGerarAssinatura(Opcoes().GerarTagAssinatura, m.signature)) {
    // This is the same text as the Id of infMDFe with a number sign before it, which is how the
    // signature's reference finds the element it covers. It has to be set before the signature
    // node is built.
    m.signature.URI = "#MDFe" + Chave;
    mdfe->AppendChild(GerarSignature(m.signature));
  }
  // The protocol comes after the whole manifest. In this branch the document's root is the
  // mdfeProc created above, not MDFe.
  if (processado) doc.Root()->AppendChild(GerarProtMDFe());
  return true;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfMDFe() {
  const TMDFe& m = *mdfe_;
  std::unique_ptr<TVozuXmlNode> inf = CreateElement("infMDFe");
  inf->SetAttribute("Id", m.infMDFe.Id);
  inf->SetAttribute("versao", FormatarVersao(m.infMDFe.versao));
  // Elements come out in the order in which they are appended, so moving one of these calls
  // changes the layout. The groups seg, prodPred and infRespTec belong to the 3.00 layout only and
  // are left out for an older one.
  inf->AppendChild(GerarIde());
  inf->AppendChild(GerarEmit());
  inf->AppendChild(GerarInfModal());
  inf->AppendChild(GerarInfDoc());
  if (Leiaute300()) {
    Anexar(*inf, GerarSeg());
    inf->AppendChild(GerarProdPred());
  }
  inf->AppendChild(GerarTot());
  Anexar(*inf, GerarLacres());
  Anexar(*inf, GerarAutXML());
  inf->AppendChild(GerarInfAdic());
  if (Leiaute300()) inf->AppendChild(GerarInfRespTec());
  return inf;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfMDFeSupl() {
  const std::string& qr = mdfe_->infMDFeSupl.qrCodMDFe;
  // No QR text means no supplement at all.
  if (qr.empty()) return nullptr;
  // The row supplies the ID, the format and the limits, but not the value, which must gain the
  // section's markers first. The two markers add 12 characters, so a text of 100 is measured as
  // 112 against the row's maximum.
  const auto& c = campos::kInfMDFeSupl[0];
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infMDFeSupl");
  // As it stands, in a CDATA section whose markers count in the length.
  no->AppendChild(AddCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, "<![CDATA[" + qr + "]]>",
                           c.Descricao, false));
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarProtMDFe() {
  const TMDFe& m = *mdfe_;
  return GerarProtocoloXml(*this, m.procMDFe, "MDFe", FormatarVersao(m.infMDFe.versao), m.ide.cUF);
}

// ---- ide ----

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarIde() {
  using campos::kIde;
  const TMDFe& m = *mdfe_;
  const TIde& ide = m.ide;
  // The context carries the number of the layout held in VersaoDF. NaVersao compares each row with
  // it, and rows of another layout are skipped.
  const TContextoCampos ctx{TFormatoCampo::fcDecimal2, 1, 5, VersaoMDFeToDbl(VersaoDF)};
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ide");
  for (const TDescricaoCampo<TIde>& c : kIde) {
    if (!NaVersao(c, ctx.Versao)) continue;
    // No transporter type is expressed by leaving the element out, not by writing an empty one.
    if (c.Tag == "tpTransp" && ide.tpTransp == TTransportadorMDFe::ttNenhum) continue;
    no->AppendChild(GerarCampo(*this, c, ide, ctx));
    // The element has already been appended when its content is checked, so a bad code leaves the
    // XML complete and only adds an alert. The two states use IDs of their own instead of the
    // row's.
    if ((c.Tag == "cUF" && !CodigoUFValido(ide.cUF)))
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UFIni" && !UFValida(ide.UFIni))
      AdicionarAlerta("#018", c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UFFim" && !UFValida(ide.UFFim))
      AdicionarAlerta("#019", c.Tag, c.Descricao, err_msg_invalido);
  }
  for (const TinfMunCarregaCollectionItem* item : ide.infMunCarrega)
    no->AppendChild(GerarGrupo(*this, "infMunCarrega", *item, campos::kInfMunCarrega));
  AlertarOcorrencias(ide.infMunCarrega.Count(), 50, "#20", "infMunCarrega");
  for (const TinfPercursoCollectionItem* item : ide.infPercurso)
    no->AppendChild(GerarGrupo(*this, "infPercurso", *item, campos::kInfPercurso));
  AlertarOcorrencias(ide.infPercurso.Count(), 25, "#24", "infPercurso");
  // The indicators go by the layout number itself, not by VersaoDF.
  for (const TDescricaoCampo<TIde>& c : campos::kIdeViagem) {
    if (c.Tag == "dhIniViagem") {
      // A date of zero stands for a trip start that was not given, and no element is written for
      // it.
      if (ide.dhIniViagem > 0 && NaVersao(c, ctx.Versao)) no->AppendChild(GerarCampo(*this, c, ide, ctx));
    } else if (m.infMDFe.versao >= campos::kV300) {
      const TIndicador valor = c.Tag == "indCanalVerde" ? ide.indCanalVerde : ide.indCarregaPosterior;
      // Only Yes is written. The reader turns a missing indicator into No under this layout, so
      // both values survive a write and a read.
      if (valor == TIndicador::tiSim) no->AppendChild(GerarCampo(*this, c, ide));
    }
  }
  return no;
}

// ---- emit ----

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarEmit() {
  const TMDFe& m = *mdfe_;
  const Temit& emit = m.emit;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("emit");
  // One field holds either a company or a person number; the two IDs serve for the alerts of one
  // or the other.
  no->AppendChild(AddCampoCNPJCPF("#26", "#26a", emit.CNPJCPF, true, true));
  for (const TDescricaoCampo<Temit>& c : campos::kEmit) {
    no->AppendChild(GerarCampo(*this, c, emit));
    if (c.Tag != "IE" || !Opcoes().ValidarInscricoes) continue;
    // Runs only when the option to validate registrations is on. The state comes from ide.cUF, not
    // from the issuer's address, and an empty registration gets a different message from an
    // invalid one.
    if (emit.IE.empty())
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_vazio);
    else if (!IEValida(emit.IE, vero::foundation::CodigoUFparaUF(m.ide.cUF)))
      AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  no->AppendChild(GerarEnderEmit());
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarEnderEmit() {
  const TenderEmit& e = mdfe_->emit.enderEmit;
  // The city as the table completes it; the model keeps its own.
  int cMun = e.cMun;
  std::string xMun = e.xMun;
  std::string UF = e.UF;
  if (Opcoes().NormatizarMunicipios) {
    // Completes whichever half is missing. Code 0 with a name looks the code up by name and state;
    // a code with an empty name looks the name up. When both are given nothing is looked up, and
    // the name EXTERIOR keeps its code even if that is 0.
    if (cMun == 0 && xMun != "EXTERIOR") {
      // The table refuses an empty name; the code stays 0 and is alerted.
      if (!xMun.empty()) cMun = ObterCodigoMunicipio(xMun, UF, Opcoes().PathArquivoMunicipios);
    } else if (xMun.empty() && cMun != kCodigoExterior) {
      // The lookup gets a copy of the state, which it may change. An empty result is not taken
      // over, so the state from the model stays in that case.
      std::string uf = UF;
      xMun = ObterNomeMunicipio(cMun, uf, Opcoes().PathArquivoMunicipios);
      if (!uf.empty()) UF = uf;
    }
  }
  std::unique_ptr<TVozuXmlNode> no = CreateElement("enderEmit");
  for (const TDescricaoCampo<TenderEmit>& c : campos::kEnderEmit) {
    // Each row starts from the model's value, and four tags then replace it with the trimmed or
    // completed one. This keeps the city table's results out of the model while the rows still set
    // the order and the limits.
    TVariant valor = c.Membro.Valor(e);
    if (c.Tag == "nro") valor = CompletarCodigo3Digitos(Opcoes().AjustarTagNro, vero::rtl::Trim(e.nro));
    else if (c.Tag == "cMun") valor = cMun;
    else if (c.Tag == "xMun") valor = xMun;
    else if (c.Tag == "UF") valor = UF;
    no->AppendChild(GerarCampoValor(*this, c, valor));
    // Checks the completed code, the one just written, not the one in the model. The same goes for
    // the state below.
    if (c.Tag == "cMun" && !CodigoMunicipioValido(cMun))
      AdicionarAlerta("#29", c.Tag, c.Descricao, err_msg_invalido);
    else if (c.Tag == "UF" && !UFValida(UF))
      AdicionarAlerta("#32", c.Tag, c.Descricao, err_msg_invalido);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfModal() {
  const TIde& ide = mdfe_->ide;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infModal");
  no->SetAttribute("versaoModal", VersaoModalMDFeToStr(VersaoDF, ide.modal));
  // One modal group at most is written, even if the model holds data for several; the reader makes
  // the same choice from ide.modal. A code outside these four would leave infModal with only its
  // version attribute.
  const std::string codigo = ModalMDFeToStr(ide.modal);
  if (codigo == "1") no->AppendChild(GerarRodo());
  else if (codigo == "2") no->AppendChild(GerarAereo());
  else if (codigo == "3") no->AppendChild(GerarAquav());
  else if (codigo == "4") no->AppendChild(GerarFerrov());
  return no;
}

// ---- infDoc ----

TNos TMDFeXmlWriter::GerarInfUnidTransp(const TinfUnidTranspCTeCollection& Lista) {
  TNos r;
  for (const TinfUnidTranspCollectionItem* u : Lista) {
    // Each unit is written as its own fields, its seals, its cargo units and last its prorated
    // quantity, which is why the quantity has a separate table. The cargo units inside repeat the
    // pattern.
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "infUnidTransp", *u, campos::kInfUnidTransp);
    for (const TlacresCollectionItem* l : u->lacUnidTransp)
      no->AppendChild(GerarGrupo(*this, "lacUnidTransp", *l, campos::kLacUnidTransp));
    AlertarOcorrencias(u->lacUnidTransp.Count(), 990, "#054", "lacUnidTransp");
    for (const TinfUnidCargaCollectionItem* c : u->infUnidCarga) {
      std::unique_ptr<TVozuXmlNode> carga = GerarGrupo(*this, "infUnidCarga", *c, campos::kInfUnidCarga);
      for (const TlacresCollectionItem* l : c->lacUnidCarga)
        carga->AppendChild(GerarGrupo(*this, "lacUnidCarga", *l, campos::kLacUnidCarga));
      AlertarOcorrencias(c->lacUnidCarga.Count(), 990, "#059", "lacUnidCarga");
      GerarCampos(*this, *carga, *c, campos::kInfUnidCargaQtdRat);
      no->AppendChild(std::move(carga));
    }
    AlertarOcorrencias(u->infUnidCarga.Count(), 990, "#056", "infUnidCarga");
    GerarCampos(*this, *no, *u, campos::kInfUnidTranspQtdRat);
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(Lista.Count(), 990, "#89", "infUnidTransp");
  return r;
}

TNos TMDFeXmlWriter::GerarPeri(const TPeriCTeCollection& Lista) {
  TNos r;
  // The test sits here so that callers can append the result without checking the layout. In an
  // older layout the list is also not counted, so it raises no alert.
  if (!Leiaute300()) return r;
  for (const TPeriCollectionItem* p : Lista) r.push_back(GerarGrupo(*this, "peri", *p, campos::kPeri));
  AlertarOcorrencias(Lista.Count(), 990, "#89", "peri");
  return r;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfDoc() {
  const TMDFe& m = *mdfe_;
  const TIde& ide = m.ide;
  const TContextoCampos ctx{TFormatoCampo::fcDecimal2, 1, 5, VersaoMDFeToDbl(VersaoDF)};
  // Three flags choose the kinds of document for every city. A carrier with indCarregaPosterior
  // set to tiNao writes infCTe and infCT; the own-cargo and globalized types write infNFe and
  // infNF. Loading later suppresses both pairs, leaving a city with only its own fields. Waterway
  // manifests are independent of this and are written for that modal in any case.
  const bool semCarga = ide.indCarregaPosterior != TIndicador::tiNao;
  const bool conhecimentos = ide.tpEmit == TTpEmitenteMDFe::teTransportadora && !semCarga;
  const bool notas = (ide.tpEmit == TTpEmitenteMDFe::teTranspCargaPropria ||
                      ide.tpEmit == TTpEmitenteMDFe::teTranspCTeGlobalizado) &&
                     !semCarga;
  const bool manifestos = ide.modal == TModalMDFe::moAquaviario;
  std::unique_ptr<TVozuXmlNode> doc = CreateElement("infDoc");
  for (const TinfMunDescargaCollectionItem* mun : m.infDoc.infMunDescarga) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("infMunDescarga");
    for (const auto& c : campos::kInfMunDescarga) {
      no->AppendChild(GerarCampo(*this, c, *mun));
      if (c.Tag == "cMunDescarga" && !CodigoMunicipioValido(mun->cMunDescarga))
        AdicionarAlerta("#045", c.Tag, c.Descricao, err_msg_invalido);
    }
    if (conhecimentos) {
      for (const TinfCTeCollectionItem* cte : mun->infCTe) {
        std::unique_ptr<TVozuXmlNode> e = CreateElement("infCTe");
        for (const auto& c : campos::kInfCTe) {
          // Rows of another layout are dropped before the key check as well, so a key that is not
          // written raises no alert.
          if (!NaVersao(c, ctx.Versao)) continue;
          e->AppendChild(GerarCampo(*this, c, *cte));
          if (c.Tag == "chCTe") ConferirChave(*this, cte->chCTe, c.ID, c.Tag, c.Descricao);
        }
        Anexar(*e, GerarInfUnidTransp(cte->infUnidTransp));
        if (Leiaute300()) {
          Anexar(*e, GerarPeri(cte->peri));
          const TinfEntregaParcial& p = cte->infEntregaParcial;
          // Partial delivery belongs to the air modal, and only when at least one of the two
          // quantities is not zero.
          if (ide.modal == TModalMDFe::moAereo && (p.qtdTotal != 0 || p.qtdParcial != 0))
            e->AppendChild(GerarGrupo(*this, "infEntregaParcial", p, campos::kInfEntregaParcial));
          // Only an explicit Yes writes the partial service rows. The list of partial NF-e below
          // does not depend on this flag and is written whenever it has items.
          if (cte->indPrestacaoParcial == TIndicadorEx::tieSim)
            GerarCampos(*this, *e, *cte, campos::kInfCTePrestParcial, ctx);
          for (const TinfNFePrestParcialCollectionItem* n : cte->infNFePrestParcial)
            e->AppendChild(GerarGrupo(*this, "infNFePrestParcial", *n, campos::kInfNFePrestParcial));
          AlertarOcorrencias(cte->infNFePrestParcial.Count(), 990, "#059", "infNFePrestParcial");
        }
        no->AppendChild(std::move(e));
      }
      AlertarOcorrencias(mun->infCTe.Count(), 20000, "#048", "infCTe");
      for (const TinfCTCollectionItem* ct : mun->infCT) {
        std::unique_ptr<TVozuXmlNode> e = GerarGrupo(*this, "infCT", *ct, campos::kInfCT);
        Anexar(*e, GerarInfUnidTransp(ct->infUnidTransp));
        no->AppendChild(std::move(e));
      }
      AlertarOcorrencias(mun->infCT.Count(), 10000, "#048", "infCT");
    }
    if (notas) {
      for (const TinfNFeCollectionItem* nfe : mun->infNFe) {
        std::unique_ptr<TVozuXmlNode> e = CreateElement("infNFe");
        for (const auto& c : campos::kInfNFe) {
          if (!NaVersao(c, ctx.Versao)) continue;
          e->AppendChild(GerarCampo(*this, c, *nfe));
          if (c.Tag == "chNFe") ConferirChave(*this, nfe->chNFe, c.ID, c.Tag, c.Descricao);
        }
        Anexar(*e, GerarInfUnidTransp(nfe->infUnidTransp));
        // No layout test is needed around this call, as GerarPeri returns an empty list before
        // 3.00.
        Anexar(*e, GerarPeri(nfe->peri));
        no->AppendChild(std::move(e));
      }
      AlertarOcorrencias(mun->infNFe.Count(), 20000, "#048", "infNFe");
      for (const TinfNFCollectionItem* nf : mun->infNF) {
        std::unique_ptr<TVozuXmlNode> e = GerarGrupo(*this, "infNF", *nf, campos::kInfNF);
        Anexar(*e, GerarInfUnidTransp(nf->infUnidTransp));
        no->AppendChild(std::move(e));
      }
      AlertarOcorrencias(mun->infNF.Count(), 10000, "#048", "infNF");
    }
    if (manifestos) {
      for (const TinfMDFeTranspCollectionItem* mdfe : mun->infMDFeTransp) {
        std::unique_ptr<TVozuXmlNode> e = CreateElement("infMDFeTransp");
        for (const auto& c : campos::kInfMDFeTransp) {
          if (!NaVersao(c, ctx.Versao)) continue;
          e->AppendChild(GerarCampo(*this, c, *mdfe));
          if (c.Tag == "chMDFe") ConferirChave(*this, mdfe->chMDFe, c.ID, c.Tag, c.Descricao);
        }
        Anexar(*e, GerarInfUnidTransp(mdfe->infUnidTransp));
        Anexar(*e, GerarPeri(mdfe->peri));
        no->AppendChild(std::move(e));
      }
      AlertarOcorrencias(mun->infMDFeTransp.Count(), 20000, "#048", "infMDFeTransp");
    }
    doc->AppendChild(std::move(no));
  }
  // Counted once after the loop, for the whole manifest, whereas the document limits above are
  // counted for each city.
  AlertarOcorrencias(m.infDoc.infMunDescarga.Count(), 1000, "#045", "infMunDescarga");
  return doc;
}

// ---- seg, prodPred, tot, lacres, autXML, infAdic, infRespTec ----

TNos TMDFeXmlWriter::GerarSeg() {
  const TMDFe& m = *mdfe_;
  const TTpEmitenteMDFe tpEmit = m.ide.tpEmit;
  TNos r;
  for (const TSegCollectionItem* s : m.seg) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("seg");
    std::unique_ptr<TVozuXmlNode> resp = GerarGrupo(*this, "infResp", *s, campos::kInfResp);
    // The responsible party's number is written only when the party is the one hiring the service.
    // For any other value it is left out even if the model holds one.
    if (s->respSeg == TRspSegMDFe::rsTomadorServico)
      resp->AppendChild(AddCampoCNPJCPF("#121", "#122", s->CNPJCPF, false, true));
    no->AppendChild(std::move(resp));
    // An own-cargo carrier gets the insurer group only when both name and registration are filled:
    // a name with an empty CNPJ writes no infSeg. For the other issuer types the group is always
    // written, even with empty fields.
    const bool infSeg = tpEmit != TTpEmitenteMDFe::teTranspCargaPropria || (!s->xSeg.empty() && !s->CNPJ.empty());
    if (infSeg) {
      std::unique_ptr<TVozuXmlNode> seg = GerarGrupo(*this, "infSeg", *s, campos::kInfSeg);
      seg->AppendChild(AddCampoCNPJCPF("#131", "#132", s->CNPJ, true, true));
      no->AppendChild(std::move(seg));
    }
    GerarCampos(*this, *no, *s, campos::kSeg);
    // The endorsement numbers are added straight to seg with no element around them, the form in
    // which the reader collects them.
    for (const TAverCollectionItem* a : s->aver) GerarCampos(*this, *no, *a, campos::kAver);
    AlertarOcorrencias(s->aver.Count(), 990, "#", "nAver");
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(m.seg.Count(), 990, "#118", "seg");
  return r;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarProdPred() {
  const TprodPred& p = mdfe_->prodPred;
  // The product name decides the whole group. Without it, the places of loading and unloading are
  // not written either.
  if (p.xProd.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "prodPred", p, campos::kProdPred);
  // A place is empty when it has no postal code and both coordinates are exactly zero. A latitude
  // of 0 with another longitude still counts as filled.
  auto vazio = [](const TinfLocal& l) { return l.CEP < 1 && l.latitude == 0 && l.longitude == 0; };
  if (vazio(p.infLocalCarrega) && vazio(p.infLocalDescarrega)) return no;
  std::unique_ptr<TVozuXmlNode> lotacao = CreateElement("infLotacao");
  auto local = [&](std::string_view tag, const TinfLocal& l) {
    std::unique_ptr<TVozuXmlNode> e = CreateElement(tag);
    // The postal code wins when a place has both forms. If loading has CEP 1001000 and unloading
    // has nothing, infLocalCarrega gets the code and infLocalDescarrega is still written, but
    // empty, because the pair appears together or not at all.
    if (l.CEP >= 1) GerarCampos(*this, *e, l, campos::kInfLocalCEP);
    else if (!vazio(l)) GerarCampos(*this, *e, l, campos::kInfLocalCoordenadas);
    lotacao->AppendChild(std::move(e));
  };
  local("infLocalCarrega", p.infLocalCarrega);
  local("infLocalDescarrega", p.infLocalDescarrega);
  no->AppendChild(std::move(lotacao));
  return no;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarTot() {
  return GerarGrupo(*this, "tot", mdfe_->tot, campos::kTot);
}

TNos TMDFeXmlWriter::GerarLacres() {
  TNos r;
  for (const TlacresCollectionItem* l : mdfe_->lacres) r.push_back(GerarGrupo(*this, "lacres", *l, campos::kLacres));
  AlertarOcorrencias(mdfe_->lacres.Count(), 990, "#076", "lacres");
  return r;
}

TNos TMDFeXmlWriter::GerarAutXML() {
  TNos r;
  for (const TautXMLCollectionItem* a : mdfe_->autXML) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("autXML");
    no->AppendChild(AddCampoCNPJCPF("#305", "#306", a->CNPJCPF, true, true));
    r.push_back(std::move(no));
  }
  AlertarOcorrencias(mdfe_->autXML.Count(), 10, "#304", "autXML");
  return r;
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfAdic() {
  const TinfAdic& a = mdfe_->infAdic;
  // Left out only when both texts are blank; one filled text is enough to write the group.
  if (EmBranco(a.infAdFisco) && EmBranco(a.infCpl)) return nullptr;
  return GerarGrupo(*this, "infAdic", a, campos::kInfAdic);
}

std::unique_ptr<TVozuXmlNode> TMDFeXmlWriter::GerarInfRespTec() {
  const TinfRespTec& r = mdfe_->infRespTec;
  // The registration decides the whole group: without it the other contact fields are not written,
  // even if they are filled.
  if (r.CNPJ.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infRespTec");
  no->AppendChild(AddCampoCNPJ("#311", r.CNPJ, kCodigoBrasil, true));
  GerarCampos(*this, *no, r, campos::kInfRespTec);
  // The pair is written only when the writer has both the identifier and the code. They come from
  // the writer, not from the model, so values that the reader stored there are not repeated. The
  // code itself never goes into the XML, only a hash of it with Chave, so this group cannot be
  // built before GerarXml has set the key.
  if (IdCSRT != 0 && !CSRT.empty()) {
    const auto& id = campos::Linha<TinfRespTec>(campos::kInfRespTecCSRT, "idCSRT");
    const auto& hash = campos::Linha<TinfRespTec>(campos::kInfRespTecCSRT, "hashCSRT");
    no->AppendChild(GerarCampoValor(*this, id, IdCSRT));
    no->AppendChild(GerarCampoValor(*this, hash, CalcularHashCSRT(CSRT, Chave)));
  }
  return no;
}

}  // namespace vero::documents::mdfe
