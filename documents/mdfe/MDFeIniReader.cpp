/*
 * Turns INI text, or a file holding it, into fields of a manifest object that the caller supplies.
 * LerIni loads the INI into memory and hands it to one private method per part; each finds its
 * sections by name and lets the tables of MDFeIniCampos.h fill the fields. Lists carry no stored
 * length: sections are numbered from 1 and tried in turn until their marking key is missing, and
 * child sections carry their parents' numbers in their names. Order matters: ide is read before
 * the modal is chosen, and emit before the State code is worked out.
 */
#include "documents/mdfe/MDFeIniReader.h"

#include <span>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/mdfe/MDFeIniCampos.h"
#include "documents/mdfe/MDFeIniListas.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

using vero::rtl::TCustomIniFile;
using namespace ini;

namespace {

// Passed to ReadString as the default, so a missing key and a key holding the text FIM come back
// alike, while an empty value can still be told apart from both.
constexpr std::string_view kFim = "FIM";

// The items of a list numbered `largura` digits wide (or as documents are,
// with largura 0): secaoDe(n) names item n's section, chave is the key whose
// absence, or the text FIM, ends the list; vazioEncerra ends it at an empty
// value too. The list also ends after its last number.
template <typename FSecao, typename FItem>
void LerLista(const TCustomIniFile& i, int largura, FSecao secaoDe, std::string_view chave, bool vazioEncerra,
              FItem lerItem) {
  const int64_t maior = largura == 0 ? kMaiorDocumento : vero::foundation::MaiorContador(largura);
  // Numbers are tried without gaps: with CARR001 and CARR003 present, CARR002 comes back as FIM
  // and CARR003 is never reached.
  for (int64_t n = 1; n <= maior; ++n) {
    const std::string secao = secaoDe(n);
    const std::string valor = i.ReadString(secao, chave, kFim);
    // With vazioEncerra false, a key that is present but empty still yields an item. The CARR,
    // PERC and DESC lists pass true, so a blank name ends them.
    if (valor == kFim || (vazioEncerra && valor.empty())) return;
    lerItem(secao, static_cast<int>(n));
  }
}

// A plain list whose items are one table each.
template <typename Item, typename FSecao>
void LerListaSimples(const TCustomIniFile& i, TMDFeLista<Item>& lista, int largura, FSecao secaoDe,
                     std::string_view chave, Tabela<Item> campos, bool vazioEncerra = false) {
  // The item is added first and filled in place, so an error while reading one of its fields
  // leaves a partly filled item in the list.
  LerLista(i, largura, secaoDe, chave, vazioEncerra,
           [&](const std::string& secao, int) { LerCamposIni(i, secao, *lista.New(), campos); });
}

// Prefixado("CARR", 7, 3) gives CARR007.
std::string Prefixado(std::string_view prefixo, int64_t n, int largura) {
  return std::string(prefixo) + Contador(n, largura);
}

// The transport units below one document (d city, k document number).
void LerUnidadesTransporte(const TCustomIniFile& i, TinfUnidTranspCTeCollection& unidades, const std::string& base) {
  // base is six digits, city then document. For city 1, document 2, unit 3 the section is
  // infUnidTransp001002003, its first seal lacUnidTransp001002003001, its first cargo unit
  // infUnidCarga001002003001 and that unit's first seal lacUnidCarga001002003001001.
  LerLista(
      i, 3, [&](int64_t n) { return "infUnidTransp" + base + Contador(n, 3); }, "idUnidTransp", false,
      [&](const std::string& secao, int u) {
        // The reference is held while the nested lists are read. Only the unit's own collections
        // receive items in that time, never unidades itself.
        TinfUnidTranspCollectionItem& unidade = *unidades.New();
        LerCamposIni(i, secao, unidade, kInfUnidTranspIni);
        const std::string baseU = base + Contador(u, 3);
        LerListaSimples(
            i, unidade.lacUnidTransp, 3, [&](int64_t n) { return "lacUnidTransp" + baseU + Contador(n, 3); },
            "nLacre", kLacreIni);
        LerLista(
            i, 3, [&](int64_t n) { return "infUnidCarga" + baseU + Contador(n, 3); }, "idUnidCarga", false,
            [&](const std::string& secaoC, int c) {
              TinfUnidCargaCollectionItem& carga = *unidade.infUnidCarga.New();
              LerCamposIni(i, secaoC, carga, kInfUnidCargaIni);
              const std::string baseC = baseU + Contador(c, 3);
              LerListaSimples(
                  i, carga.lacUnidCarga, 3, [&](int64_t n) { return "lacUnidCarga" + baseC + Contador(n, 3); },
                  "nLacre", kLacreIni);
            });
      });
}

void LerPerigosos(const TCustomIniFile& i, TPeriCTeCollection& peri, const std::string& base) {
  // The name holds no document type, so a CT-e, an NF-e and an MDF-e with the same number in one
  // city read the same peri sections, each into its own list.
  LerListaSimples(
      i, peri, 3, [&](int64_t n) { return "peri" + base + Contador(n, 3); }, "nONU", kPeriIni);
}

}  // namespace

bool TMDFeIniReader::LerIni(const std::string& AIniString) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  TMDFe& m = *FMDFe;

  // The configured version stands in for a missing key; text that is not a number gives 0 instead
  // of an error.
  m.infMDFe.versao =
      vero::foundation::TextoParaFloatDef(ini.ReadString("infMDFe", "versao", VersaoMDFeToStr(VersaoDF)), 0);
  // Fills ide.modal, which the switch further down depends on. It also has to run before cUF is
  // set, so that the later assignment is the one that stays.
  LerIde(ini);
  LerListaSimples(
      ini, m.ide.infMunCarrega, 3, [](int64_t n) { return Prefixado("CARR", n, 3); }, "xMunCarrega", kCarrIni, true);
  LerListaSimples(
      ini, m.ide.infPercurso, 3, [](int64_t n) { return Prefixado("PERC", n, 3); }, "UFPer", kPercIni, true);
  LerCamposIni(ini, "emit", m.emit, kEmitIni);

  // Without its own cUF the manifest takes its issuer's State; a State the
  // table does not know fails as a number that is not one, "cUF" or not.
  const int32_t codigoUF = vero::foundation::UFparaCodigoUF(m.emit.enderEmit.UF);
  // Called only for the error it raises on empty text; the result is dropped. By then versao, ide,
  // the CARR and PERC lists and emit are already in the model.
  if (codigoUF == 0) vero::rtl::StrToInt(std::string());
  m.ide.cUF = ini.ReadInteger("ide", "cUF", codigoUF);

  // Only the chosen modal's sections are read: an aquav section in a road manifest is ignored, and
  // a modal outside these four reads no group.
  switch (m.ide.modal) {
    case TModalMDFe::moRodoviario:
      LerRodo(ini);
      break;
    case TModalMDFe::moAereo:
      // The air group exists only with its nationality mark.
      LerCamposIni(ini, "aereo", m.aereo, Tabela<Taereo>(kAereoIni).first(1));
      // The split relies on nac being the first row of kAereoIni; a row put before it would change
      // which key decides for the group.
      if (!m.aereo.nac.empty()) LerCamposIni(ini, "aereo", m.aereo, Tabela<Taereo>(kAereoIni).subspan(1));
      break;
    case TModalMDFe::moAquaviario:
      LerAquav(ini);
      break;
    case TModalMDFe::moFerroviario:
      LerFerrov(ini);
      break;
  }

  LerInfDoc(ini);
  LerSeg(ini);
  LerFechamento(ini);
  return true;
}

// Walks the table row by row, unlike the other sections, because one row needs a default known
// only at run time. The rows are shared with the writer, so the default is changed in a copy, and
// only where Chaves is exactly tpEmis.
void TMDFeIniReader::LerIde(const Ini& i) {
  // Declared outside the loop so that the text outlives the row copy that takes it as its default.
  const std::string padraoEmissao = vero::rtl::IntToStr(tpEmis);
  for (const TDescricaoCampo<TIde>& c : kIdeIni) {
    if ((c.Ini.Marcas & miSoEscrita) != 0) continue;
    TDescricaoCampo<TIde> linha = c;
    if (linha.Ini.Chaves == "tpEmis") linha.Ini.Padrao = padraoEmissao;
    LerCampoIni(i, "ide", FMDFe->ide, linha);
  }
}

void TMDFeIniReader::LerRodo(const Ini& i) {
  Trodo& rodo = FMDFe->rodo;
  TinfANTT& antt = rodo.infANTT;
  LerCamposIni(i, "Rodo", rodo, kRodoIni);
  LerCamposIni(i, "infANTT", antt, kInfANTTIni);
  LerListaSimples(
      i, antt.infCIOT, 3, [](int64_t n) { return Prefixado("infCIOT", n, 3); }, "CNPJCPF", kInfCIOTIni);
  // The unnumbered section holds the group's own keys; its vouchers are in the numbered sections
  // read next.
  LerCamposIni(i, "valePed", antt.valePed, kValePedIni);
  // Older texts number the toll vouchers as valePed001 ...
  LerListaSimples(
      i, antt.valePed.disp, 3,
      [&](int64_t n) {
        // The choice is made anew for each number: disp001 is used if that section exists,
        // otherwise valePed001, so one text may mix both names. CNPJForn then decides whether the
        // list goes on.
        const std::string disp = Prefixado("disp", n, 3);
        return i.SectionExists(disp) ? disp : Prefixado("valePed", n, 3);
      },
      "CNPJForn", kDispIni);

  // A contracting party ends the list only when it has neither id.
  for (int64_t n = 1; n <= vero::foundation::MaiorContador(3); ++n) {
    const std::string secao = Prefixado("infContratante", n, 3);
    const std::string estrangeiro = i.ReadString(secao, "idEstrangeiro", kFim);
    // The foreign id serves as the default for CNPJCPF. With neither key both reads give FIM and
    // the loop stops; with only idEstrangeiro=AB12 the result is AB12 and the item is read.
    if (i.ReadString(secao, "CNPJCPF", estrangeiro) == kFim) break;
    LerCamposIni(i, secao, *antt.infContratante.New(), kInfContratanteIni);
  }
  if (i.SectionExists("infPag001")) LerInfPag(i);
  LerVeiculos(i);
  LerListaSimples(
      i, rodo.lacRodo, 3, [](int64_t n) { return Prefixado("lacRodo", n, 3); }, "nLacre", kLacreIni);
}

// The payment number leads the names of everything below it: payment 2 has Comp002001,
// infPrazo002001 and a single infBanc002. Payments end by the same two-key rule as the contracting
// parties.
void TMDFeIniReader::LerInfPag(const Ini& i) {
  TinfANTT& antt = FMDFe->rodo.infANTT;
  for (int64_t p = 1; p <= vero::foundation::MaiorContador(3); ++p) {
    const std::string secao = Prefixado("infPag", p, 3);
    const std::string estrangeiro = i.ReadString(secao, "idEstrangeiro", kFim);
    if (i.ReadString(secao, "CNPJCPF", estrangeiro) == kFim) break;
    TinfPagCollectionItem& pag = *antt.infPag.New();
    LerCamposIni(i, secao, pag, kInfPagIni);
    // A foreign payee has no CNPJ or CPF.
    if (!pag.idEstrangeiro.empty()) pag.CNPJCPF.clear();

    const std::string p3 = Contador(p, 3);
    LerListaSimples(
        i, pag.Comp, 3, [&](int64_t n) { return "Comp" + p3 + Contador(n, 3); }, "vComp", kCompIni);
    // indPag must already be filled from the payment's own section. For any other value the
    // infPrazo sections are passed over, even when present.
    if (pag.indPag == TIndPag::ipPrazo)
      LerListaSimples(
          i, pag.infPrazo, 3, [&](int64_t n) { return "infPrazo" + p3 + Contador(n, 3); }, "vParcela",
          kInfPrazoIni);
    const std::string banco = "infBanc" + p3;
    if (i.SectionExists(banco)) {
      // One form of the bank data: PIX, else the payment institution, else
      // bank and agency.
      const Tabela<TinfBanc> campos(kInfBancIni);
      // Relies on the row order of kInfBancIni: PIX first, CNPJIPEF second, the bank data after
      // them. Once PIX has a value, the section's other keys are not read even if they are filled.
      LerCamposIni(i, banco, pag.infBanc, campos.first(1));
      if (pag.infBanc.PIX.empty()) {
        LerCamposIni(i, banco, pag.infBanc, campos.subspan(1, 1));
        if (pag.infBanc.CNPJIPEF.empty()) LerCamposIni(i, banco, pag.infBanc, campos.subspan(2));
      }
    }
  }
}

void TMDFeIniReader::LerVeiculos(const Ini& i) {
  Trodo& rodo = FMDFe->rodo;
  TveicTracao& tracao = rodo.veicTracao;
  // Vehicle, owner and drivers are decided separately. A plate admits the vehicle's keys, CNPJCPF
  // admits the owner's, which sit in the same section, and the moto sections are read whatever the
  // first two gave.
  if (!i.ReadString("veicTracao", "placa", "").empty()) LerCamposIni(i, "veicTracao", tracao, kVeicTracaoIni);
  if (!i.ReadString("veicTracao", "CNPJCPF", "").empty()) LerCamposIni(i, "veicTracao", tracao.prop, kPropTracaoIni);
  LerListaSimples(
      i, tracao.condutor, 3, [](int64_t n) { return Prefixado("moto", n, 3); }, "xNome", kMotoIni);
  // Trailers count in two digits, from reboque01. An empty placa still adds a trailer; a missing
  // one ends the list.
  LerLista(
      i, 2, [](int64_t n) { return Prefixado("reboque", n, 2); }, "placa", false,
      [&](const std::string& secao, int) {
        TveicReboqueCollectionItem& reboque = *rodo.veicReboque.New();
        LerCamposIni(i, secao, reboque, kReboqueIni);
        if (!i.ReadString(secao, "CNPJCPF", "").empty()) LerCamposIni(i, secao, reboque.prop, kPropReboqueIni);
      });
}

void TMDFeIniReader::LerAquav(const Ini& i) {
  Taquav& a = FMDFe->aquav;
  const Tabela<Taquav> campos(kAquavIni);
  // The first two rows of kAquavIni have to stay CNPJAgeNav and irin. They are read alone, and if
  // both are empty the method leaves before the other keys and all the lists; one of them is
  // enough to go on.
  LerCamposIni(i, "aquav", a, campos.first(2));
  if (a.CNPJAgeNav.empty() && a.irin.empty()) return;
  LerCamposIni(i, "aquav", a, campos.subspan(2));
  // One digit allows nine sections, infTermCarreg1 to infTermCarreg9; a tenth is not looked for.
  LerListaSimples(
      i, a.infTermCarreg, 1, [](int64_t n) { return Prefixado("infTermCarreg", n, 1); }, "cTermCarreg",
      kInfTermCarregIni);
  LerListaSimples(
      i, a.infTermDescarreg, 1, [](int64_t n) { return Prefixado("infTermDescarreg", n, 1); }, "cTermDescarreg",
      kInfTermDescarregIni);
  LerListaSimples(
      i, a.infEmbComb, 2, [](int64_t n) { return Prefixado("infEmbComb", n, 2); }, "cEmbComb", kInfEmbCombIni);
  LerListaSimples(
      i, a.infUnidCargaVazia, 3, [](int64_t n) { return Prefixado("infUnidCargaVazia", n, 3); }, "idUnidCargaVazia",
      kInfUnidCargaVaziaIni);
  LerListaSimples(
      i, a.infUnidTranspVazia, 3, [](int64_t n) { return Prefixado("infUnidTranspVazia", n, 3); },
      "idUnidTranspVazia", kInfUnidTranspVaziaIni);
}

void TMDFeIniReader::LerFerrov(const Ini& i) {
  Tferrov& f = FMDFe->ferrov;
  const Tabela<Tferrov> campos(kFerrovIni);
  // xPref, the first row of kFerrovIni, decides for the whole group: when it is empty, neither the
  // other keys nor the vag sections are read.
  LerCamposIni(i, "ferrov", f, campos.first(1));
  if (f.xPref.empty()) return;
  LerCamposIni(i, "ferrov", f, campos.subspan(1));
  LerListaSimples(
      i, f.vag, 3, [](int64_t n) { return Prefixado("vag", n, 3); }, "serie", kVagIni);
}

void TMDFeIniReader::LerInfDoc(const Ini& i) {
  TinfMunDescargaCollection& cidades = FMDFe->infDoc.infMunDescarga;
  LerLista(
      i, 3, [](int64_t n) { return Prefixado("DESC", n, 3); }, "xMunDescarga", true,
      [&](const std::string& secaoD, int d) {
        TinfMunDescargaCollectionItem& cidade = *cidades.New();
        LerCamposIni(i, secaoD, cidade, kDescIni);
        const std::string d3 = Contador(d, 3);
        // The sections below a document carry its number in 3 digits: from
        // 1000 on they would be another document's, so they are not read.
        auto base = [&](int k) { return k <= kMaiorDocumentoComSubsecoes ? d3 + Contador(k, 3) : std::string(); };

        // Width 0 selects the document numbering, whose names grow from 3 digits to 5. In city 1,
        // document 999 is infCTe001999 and document 1000 is infCTe00101000.
        LerLista(
            i, 0, [&](int64_t n) { return "infCTe" + d3 + NumeroDocumento(n); }, "chCTe", false,
            [&](const std::string& secao, int k) {
              TinfCTeCollectionItem& cte = *cidade.infCTe.New();
              LerCamposIni(i, secao, cte, kInfCTeIni);
              const std::string b = base(k);
              // Leaves only this document's callback, not the list: document 1000 keeps the keys
              // of its own section and document 1001 is still read.
              if (b.empty()) return;
              LerPerigosos(i, cte.peri, b);
              LerListaSimples(
                  i, cte.infNFePrestParcial, 3, [&](int64_t n) { return "infNFePrestParcial" + b + Contador(n, 3); },
                  "chNFe", kInfNFePrestParcialIni);
              // A single section and not a list, so nothing follows the base:
              // infEntregaParcial001002 belongs to document 2 of city 1.
              if (i.SectionExists("infEntregaParcial" + b))
                LerCamposIni(i, "infEntregaParcial" + b, cte.infEntregaParcial, kInfEntregaParcialIni);
              LerUnidadesTransporte(i, cte.infUnidTransp, b);
            });
        LerLista(
            i, 0, [&](int64_t n) { return "infNFe" + d3 + NumeroDocumento(n); }, "chNFe", false,
            [&](const std::string& secao, int k) {
              TinfNFeCollectionItem& nfe = *cidade.infNFe.New();
              LerCamposIni(i, secao, nfe, kInfNFeIni);
              const std::string b = base(k);
              if (b.empty()) return;
              LerPerigosos(i, nfe.peri, b);
              LerUnidadesTransporte(i, nfe.infUnidTransp, b);
            });
        LerLista(
            i, 0, [&](int64_t n) { return "infMDFeTransp" + d3 + NumeroDocumento(n); }, "chMDFe", false,
            [&](const std::string& secao, int k) {
              TinfMDFeTranspCollectionItem& mdfe = *cidade.infMDFeTransp.New();
              LerCamposIni(i, secao, mdfe, kInfMDFeTranspIni);
              const std::string b = base(k);
              if (b.empty()) return;
              LerPerigosos(i, mdfe.peri, b);
              LerUnidadesTransporte(i, mdfe.infUnidTransp, b);
            });
      });
}

void TMDFeIniReader::LerSeg(const Ini& i) {
  TSegCollection& seguros = FMDFe->seg;
  for (int64_t n = 1; n <= vero::foundation::MaiorContador(3); ++n) {
    const std::string s3 = Contador(n, 3);
    const std::string secao = "seg" + s3;
    // An insurance exists with a name, a policy or a first endorsement.
    if (i.ReadString(secao, "xSeg", "").empty() && i.ReadString(secao, "nApol", "").empty() &&
        !i.SectionExists("aver" + s3 + "001"))
      break;
    // The item may rest on its endorsements alone: with aver002001 present and no seg002 section,
    // insurance 2 is still created to hold them.
    TSegCollectionItem& seg = *seguros.New();
    LerCamposIni(i, secao, seg, kSegIni);
    LerListaSimples(
        i, seg.aver, 3, [&](int64_t k) { return "aver" + s3 + Contador(k, 3); }, "nAver", kAverIni);
  }
}

void TMDFeIniReader::LerFechamento(const Ini& i) {
  TMDFe& m = *FMDFe;
  // Both places belong to the product, so their sections are looked at only when prodPred exists.
  if (i.SectionExists("prodPred")) {
    LerCamposIni(i, "prodPred", m.prodPred, kProdPredIni);
    if (i.SectionExists("infLocalCarrega"))
      LerCamposIni(i, "infLocalCarrega", m.prodPred.infLocalCarrega, kInfLocalIni);
    if (i.SectionExists("infLocalDescarrega"))
      LerCamposIni(i, "infLocalDescarrega", m.prodPred.infLocalDescarrega, kInfLocalIni);
  }
  LerCamposIni(i, "tot", m.tot, kTotIni);
  LerListaSimples(
      i, m.lacres, 3, [](int64_t n) { return Prefixado("lacres", n, 3); }, "nLacre", kLacreIni);
  // An authorised reader is its digits: none left ends the list.
  for (int64_t n = 1; n <= vero::foundation::MaiorContador(2); ++n) {
    // FIM has no digits, so a missing key gives empty text just as a value of pure punctuation
    // does. A value such as 12.345/67 is stored as 1234567.
    const std::string digitos = vero::foundation::OnlyNumber(i.ReadString(Prefixado("autXML", n, 2), "CNPJCPF", kFim));
    if (digitos.empty()) break;
    m.autXML.New()->CNPJCPF = digitos;
  }
  LerCamposIni(i, "infAdic", m.infAdic, kInfAdicIni);
  if (i.SectionExists("infRespTec")) LerCamposIni(i, "infRespTec", m.infRespTec, kInfRespTecIni);
}

}  // namespace vero::documents::mdfe
