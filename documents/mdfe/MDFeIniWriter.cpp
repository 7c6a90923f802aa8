/*
 * Turns a manifest into INI text, using the field tables and section names the reader also uses.
 * GravarIni refuses a manifest whose access key does not validate, then passes a TEscrita, which
 * pairs an in-memory INI object with the line-break marker, through helpers that write groups and
 * numbered lists. A list too long for its counter, or documents whose lower sections would clash,
 * raise an exception. The text is built only at the end, so a failed run returns nothing, and the
 * manifest itself is not changed.
 */
#include "documents/mdfe/MDFeIniWriter.h"

#include <algorithm>
#include <span>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/mdfe/MDFeIniCampos.h"
#include "documents/mdfe/MDFeIniListas.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::mdfe {

using vero::rtl::TCustomIniFile;
using namespace ini;

namespace {

// Everything one run needs: the INI object and the line-break marker.
struct TEscrita {
  // Both members are references, so a TEscrita must not outlive the INI object or the marker
  // string it was built from.
  TCustomIniFile& Ini;
  const std::string& Quebra;

  // A value's line breaks (CR LF, LF or CR) as the marker.
  std::string SemQuebras(const std::string& v) const {
    // An INI value ends with its line, so a raw break would cut the value short. Text without
    // breaks, the common case, is returned as it is.
    if (v.find_first_of("\r\n") == std::string::npos) return v;
    std::string r;
    for (size_t p = 0; p < v.size(); ++p) {
      if (v[p] == '\r' || v[p] == '\n') {
        // Steps over the LF of a CR LF pair so that the pair yields one marker. With | as the
        // marker, a CR LF b LF LF c becomes a|b||c.
        if (v[p] == '\r' && p + 1 < v.size() && v[p + 1] == '\n') ++p;
        r += Quebra;
      } else {
        r += v[p];
      }
    }
    return r;
  }

  // The rows the writer writes, in order, those a condition leaves out
  // skipped.
  template <typename G>
  void Campos(const std::string& secao, const G& grupo, Tabela<G> campos) const {
    // When every row is skipped nothing is written, so an empty group starts no section here.
    for (const TDescricaoCampo<G>& c : campos) {
      const TCampoIni<G>& k = c.Ini;
      // The tables also serve the reader, so the rows meant for it alone are dropped. The null
      // test on Valor protects the calls made through it below.
      if (k.Chaves.empty() || (k.Marcas & miSoLeitura) != 0 || c.Membro.Valor == nullptr) continue;
      // Quando is given the whole group, so one field's presence can depend on another's value. A
      // null Quando leaves the row unconditional.
      if (k.Quando != nullptr && !k.Quando(grupo)) continue;
      Ini.WriteString(secao, ChaveGravadaIni(k.Chaves, k.Gravada), SemQuebras(TextoIni(k.Tipo, c.Membro.Valor(grupo))));
    }
  }

  // One section per item, numbered from 1; a list longer than its counter
  // is refused before anything of it is written.
  template <typename Item, typename FSecao, typename FDepois>
  void Lista(std::string_view prefixo, const TMDFeLista<Item>& lista, int largura, FSecao secaoDe, Tabela<Item> campos,
             FDepois depois) const {
    // Nested lists are checked only when their turn comes, after their parent's section is in the
    // INI object. The exception then leaves GravarIni before any text is made, so the half-filled
    // object is never seen.
    vero::foundation::ConferirContador(prefixo, lista.Count(), largura);
    for (int n = 0; n < lista.Count(); ++n) {
      const std::string secao = secaoDe(n + 1);
      Campos(secao, *lista[n], campos);
      // Runs after the item's own fields and gets its number counted from 1, the form section
      // names need. This is where callers write the sections below the item.
      depois(*lista[n], n + 1);
    }
  }
  template <typename Item>
  void Lista(const std::string& prefixo, const TMDFeLista<Item>& lista, int largura, Tabela<Item> campos) const {
    // For lists with nothing below their items: the prefix is both the name given to the length
    // check and the start of each section name, so aver002 with width 3 gives aver002001,
    // aver002002 and so on.
    Lista(prefixo, lista, largura, [&](int n) { return prefixo + Contador(n, largura); }, campos,
          [](const Item&, int) {});
  }
};

// The lines of the INI object, CR LF each, with the empty lines between
// sections taken out.
std::string Texto(const vero::rtl::TMemIniFile& i) {
  vero::rtl::TStringList linhas;
  i.GetStrings(linhas);
  std::string texto;
  for (int n = 0; n < linhas.Count(); ++n) texto += linhas[n] + "\r\n";
  std::string r;
  r.reserve(texto.size());
  for (size_t p = 0; p < texto.size();) {
    // Two breaks in a row mean an empty line, and one break is kept in their place. The index
    // moves past both, so the break just written is not matched again. Near the end fewer than
    // four characters remain, the comparison fails, and the final break is copied as it is.
    if (texto.compare(p, 4, "\r\n\r\n") == 0) {
      r += "\r\n";
      p += 4;
    } else {
      r += texto[p++];
    }
  }
  return r;
}

void GravarRodo(const TEscrita& e, const Trodo& rodo) {
  const TinfANTT& antt = rodo.infANTT;
  e.Campos("Rodo", rodo, Tabela<Trodo>(kRodoIni));
  e.Campos("infANTT", antt, Tabela<TinfANTT>(kInfANTTIni));
  e.Lista("infCIOT", antt.infCIOT, 3, Tabela<TinfCIOTCollectionItem>(kInfCIOTIni));
  e.Campos("valePed", antt.valePed, Tabela<TvalePed>(kValePedIni));
  // Vouchers are written under disp, the name the reader tries first; the numbered valePed form is
  // only read.
  e.Lista("disp", antt.valePed.disp, 3, Tabela<TdispCollectionItem>(kDispIni));
  e.Lista("infContratante", antt.infContratante, 3, Tabela<TinfContratanteCollectionItem>(kInfContratanteIni));
  e.Lista(
      "infPag", antt.infPag, 3, [](int n) { return "infPag" + Contador(n, 3); },
      Tabela<TinfPagCollectionItem>(kInfPagIni), [&](const TinfPagCollectionItem& pag, int p) {
        const std::string p3 = Contador(p, 3);
        e.Lista("Comp" + p3, pag.Comp, 3, Tabela<TCompCollectionItem>(kCompIni));
        // The same condition the reader applies: instalments left in the model of a payment with
        // another indPag are not written.
        if (pag.indPag == TIndPag::ipPrazo)
          e.Lista("infPrazo" + p3, pag.infPrazo, 3, Tabela<TInfPrazoCollectionItem>(kInfPrazoIni));
        // Written without a test here; which bank fields appear is up to the conditions in the
        // rows of kInfBancIni.
        e.Campos("infBanc" + p3, pag.infBanc, Tabela<TinfBanc>(kInfBancIni));
      });
  // Without a plate there is no vehicle: neither its owner nor its drivers.
  const TveicTracao& tracao = rodo.veicTracao;
  if (!tracao.placa.empty()) {
    e.Campos("veicTracao", tracao, Tabela<TveicTracao>(kVeicTracaoIni));
    // The owner shares the vehicle's section, so the keys of the two tables must not coincide, or
    // the second write would replace the first.
    e.Campos("veicTracao", tracao.prop, Tabela<Tprop>(kPropTracaoIni));
    e.Lista("moto", tracao.condutor, 3, Tabela<TcondutorCollectionItem>(kMotoIni));
  }
  e.Lista(
      "reboque", rodo.veicReboque, 2, [](int n) { return "reboque" + Contador(n, 2); },
      Tabela<TveicReboqueCollectionItem>(kReboqueIni), [&](const TveicReboqueCollectionItem& r, int n) {
        // Rebuilds the trailer's own section name, since the owner's keys belong in the same
        // section: trailer 1 and its owner are both in reboque01.
        e.Campos("reboque" + Contador(n, 2), r.prop, Tabela<Tprop>(kPropReboqueIni));
      });
  e.Lista("lacRodo", rodo.lacRodo, 3, Tabela<TlacresCollectionItem>(kLacreIni));
}

void GravarAquav(const TEscrita& e, const Taquav& a) {
  e.Campos("aquav", a, Tabela<Taquav>(kAquavIni));
  // Width 1 leaves room for nine items; a tenth makes the length check raise.
  e.Lista("infTermCarreg", a.infTermCarreg, 1, Tabela<TinfTermCarregCollectionItem>(kInfTermCarregIni));
  e.Lista("infTermDescarreg", a.infTermDescarreg, 1, Tabela<TinfTermDescarregCollectionItem>(kInfTermDescarregIni));
  e.Lista("infEmbComb", a.infEmbComb, 2, Tabela<TinfEmbCombCollectionItem>(kInfEmbCombIni));
  e.Lista("infUnidCargaVazia", a.infUnidCargaVazia, 3,
          Tabela<TinfUnidCargaVaziaCollectionItem>(kInfUnidCargaVaziaIni));
  e.Lista("infUnidTranspVazia", a.infUnidTranspVazia, 3,
          Tabela<TinfUnidTranspVaziaCollectionItem>(kInfUnidTranspVaziaIni));
}

void GravarUnidades(const TEscrita& e, const TinfUnidTranspCTeCollection& unidades, const std::string& base) {
  // Names and widths must stay equal to those in LerUnidadesTransporte, or units written here
  // would not be found again. Each level adds three digits to base, so cargo unit 4 of unit 3
  // under base 001002 is infUnidCarga001002003004.
  e.Lista(
      "infUnidTransp" + base, unidades, 3, [&](int u) { return "infUnidTransp" + base + Contador(u, 3); },
      Tabela<TinfUnidTranspCollectionItem>(kInfUnidTranspIni), [&](const TinfUnidTranspCollectionItem& unidade, int u) {
        const std::string baseU = base + Contador(u, 3);
        e.Lista("lacUnidTransp" + baseU, unidade.lacUnidTransp, 3, Tabela<TlacresCollectionItem>(kLacreIni));
        e.Lista(
            "infUnidCarga" + baseU, unidade.infUnidCarga, 3,
            [&](int c) { return "infUnidCarga" + baseU + Contador(c, 3); },
            Tabela<TinfUnidCargaCollectionItem>(kInfUnidCargaIni), [&](const TinfUnidCargaCollectionItem& carga, int c) {
              e.Lista("lacUnidCarga" + baseU + Contador(c, 3), carga.lacUnidCarga, 3,
                      Tabela<TlacresCollectionItem>(kLacreIni));
            });
      });
}

// Whether a document has anything in the sections below it.
template <typename Doc>
bool ComSubsecoes(const Doc& d) {
  return d.peri.Count() > 0 || d.infUnidTransp.Count() > 0;
}
// A CT-e has two more kinds of lower section than the other documents. They count for the
// numbering limit, but not for the comparison between document types, because only a CT-e writes
// them.
bool ComSubsecoesCTe(const TinfCTeCollectionItem& c) {
  return ComSubsecoes(c) || c.infNFePrestParcial.Count() > 0 || c.infEntregaParcial.qtdTotal != 0 ||
         c.infEntregaParcial.qtdParcial != 0;
}

// The sections below document k of a city are named by 3 digits: a
// document from 1000 on may have none.
// What a document writes in the sections it shares with the documents of
// the same number.
template <typename Doc>
std::string TextoCompartilhado(const std::string& quebra, const Doc& d, const std::string& base) {
  // A scratch INI is filled by the same calls that later write the real one, under the same base.
  // Comparing two such texts therefore compares exactly the keys and values that would meet in the
  // shared sections.
  vero::rtl::TMemIniFile i;
  const TEscrita e{i, quebra};
  e.Lista("peri" + base, d.peri, 3, Tabela<TPeriCollectionItem>(kPeriIni));
  GravarUnidades(e, d.infUnidTransp, base);
  return Texto(i);
}

void ConferirNumeracao(const std::string& secao, int k, bool comSubsecoes) {
  // An NF-e numbered 1000 with no peri and no transport units passes; with a single peri it is
  // refused. Number 999 passes either way.
  if (k > kMaiorDocumentoComSubsecoes && comSubsecoes)
    throw vero::rtl::Exception("O documento da seção " + secao +
                               " não pode ter seções abaixo dele: sua numeração com 3 dígitos cairia sobre a de outro documento");
}

void GravarInfDoc(const TEscrita& e, const TinfDoc& doc) {
  e.Lista(
      "DESC", doc.infMunDescarga, 3, [](int d) { return "DESC" + Contador(d, 3); },
      Tabela<TinfMunDescargaCollectionItem>(kDescIni), [&](const TinfMunDescargaCollectionItem& cidade, int d) {
        const std::string d3 = Contador(d, 3);
        // A CT-e, an NF-e and an MDF-e of one number share the sections below
        // them: they may have them only when they would write the same.
        const int maior = std::min<int>(
            static_cast<int>(kMaiorDocumentoComSubsecoes),
            std::max({cidade.infCTe.Count(), cidade.infNFe.Count(), cidade.infMDFeTransp.Count()}));
        // The whole city is compared before any of its document sections is written, though its
        // DESC section already is. The loop ends at the longest of the three lists, or at 999,
        // since later documents may have no lower sections.
        for (int k = 1; k <= maior; ++k) {
          const std::string b = d3 + Contador(k, 3);
          std::string primeiro;
          bool algum = false;
          auto conferir = [&](const auto& lista) {
            if (k > lista.Count() || !ComSubsecoes(*lista[k - 1])) return;
            // For example, if CT-e 2 and NF-e 2 of city 1 both have dangerous goods, both would
            // write peri001002001. Equal content is accepted, different content raises.
            std::string texto = TextoCompartilhado(e.Quebra, *lista[k - 1], b);
            if (algum && texto != primeiro)
              throw vero::rtl::Exception("As seções peri" + b + " e infUnidTransp" + b +
                                         " seriam de mais de um documento (CT-e, NF-e ou MDF-e de número " +
                                         std::to_string(k) + " da seção DESC" + d3 + ")");
            // At this point the new text is either the first one or equal to the one held, so
            // replacing it loses nothing and a third document is still compared with the same
            // content.
            primeiro = std::move(texto);
            algum = true;
          };
          conferir(cidade.infCTe);
          conferir(cidade.infNFe);
          conferir(cidade.infMDFeTransp);
        }

        auto secaoDoc = [&](std::string_view prefixo) {
          // prefixo is copied because it is a parameter of the outer call, gone by the time the
          // returned function runs. d3 can stay a reference, as it lives until the city is done.
          return [&, prefixo](int k) { return std::string(prefixo) + d3 + NumeroDocumento(k); };
        };
        // Width 5 is only the limit of the list, 99999 documents. The names come from secaoDoc,
        // which uses 3 digits up to 999 and 5 from there on.
        e.Lista(
            "infCTe" + d3, cidade.infCTe, 5, secaoDoc("infCTe"), Tabela<TinfCTeCollectionItem>(kInfCTeIni),
            [&](const TinfCTeCollectionItem& cte, int k) {
              ConferirNumeracao("infCTe" + d3 + NumeroDocumento(k), k, ComSubsecoesCTe(cte));
              // Reached from document 1000 on only when there is nothing below it, because the
              // check above raises otherwise. The return keeps a base of more than three document
              // digits from being formed.
              if (k > kMaiorDocumentoComSubsecoes) return;
              const std::string b = d3 + Contador(k, 3);
              e.Lista("peri" + b, cte.peri, 3, Tabela<TPeriCollectionItem>(kPeriIni));
              e.Lista("infNFePrestParcial" + b, cte.infNFePrestParcial, 3,
                      Tabela<TinfNFePrestParcialCollectionItem>(kInfNFePrestParcialIni));
              e.Campos("infEntregaParcial" + b, cte.infEntregaParcial,
                       Tabela<TinfEntregaParcial>(kInfEntregaParcialIni));
              GravarUnidades(e, cte.infUnidTransp, b);
            });
        e.Lista(
            "infNFe" + d3, cidade.infNFe, 5, secaoDoc("infNFe"), Tabela<TinfNFeCollectionItem>(kInfNFeIni),
            [&](const TinfNFeCollectionItem& nfe, int k) {
              // The check comes before the return below; in the other order, lower sections of
              // NF-e 1000 and later would be dropped without an error.
              ConferirNumeracao("infNFe" + d3 + NumeroDocumento(k), k, ComSubsecoes(nfe));
              if (k > kMaiorDocumentoComSubsecoes) return;
              const std::string b = d3 + Contador(k, 3);
              e.Lista("peri" + b, nfe.peri, 3, Tabela<TPeriCollectionItem>(kPeriIni));
              GravarUnidades(e, nfe.infUnidTransp, b);
            });
        e.Lista(
            "infMDFeTransp" + d3, cidade.infMDFeTransp, 5, secaoDoc("infMDFeTransp"),
            Tabela<TinfMDFeTranspCollectionItem>(kInfMDFeTranspIni),
            [&](const TinfMDFeTranspCollectionItem& mdfe, int k) {
              // The same limit as for the other two types, as the peri and infUnidTransp names
              // carry no document type.
              ConferirNumeracao("infMDFeTransp" + d3 + NumeroDocumento(k), k, ComSubsecoes(mdfe));
              if (k > kMaiorDocumentoComSubsecoes) return;
              const std::string b = d3 + Contador(k, 3);
              e.Lista("peri" + b, mdfe.peri, 3, Tabela<TPeriCollectionItem>(kPeriIni));
              GravarUnidades(e, mdfe.infUnidTransp, b);
            });
      });
}

}  // namespace

std::string TMDFeIniWriter::GravarIni() const {
  const TMDFe& m = *FMDFe;
  // Checked before anything else, so a manifest with no valid key gives an exception and no INI at
  // all.
  if (!ValidarChaveAcesso(m.infMDFe.Id)) throw EVozuDFeException("MDFe Inconsistente para gerar INI. Chave Inválida.");

  vero::rtl::TMemIniFile i;
  const TEscrita e{i, QuebradeLinha};
  e.Campos("infMDFe", m.infMDFe, Tabela<TinfMDFe>(kInfMDFeIni));
  e.Campos("ide", m.ide, Tabela<TIde>(kIdeIni));
  e.Lista("CARR", m.ide.infMunCarrega, 3, Tabela<TinfMunCarregaCollectionItem>(kCarrIni));
  e.Lista("PERC", m.ide.infPercurso, 3, Tabela<TinfPercursoCollectionItem>(kPercIni));
  e.Campos("emit", m.emit, Tabela<Temit>(kEmitIni));

  // Only the group of the current modal is written; data left in the others does not reach the
  // text. The modal itself goes out with ide, and the reader uses it to choose the same group.
  switch (m.ide.modal) {
    case TModalMDFe::moRodoviario:
      GravarRodo(e, m.rodo);
      break;
    case TModalMDFe::moAereo:
      e.Campos("aereo", m.aereo, Tabela<Taereo>(kAereoIni));
      break;
    case TModalMDFe::moAquaviario:
      GravarAquav(e, m.aquav);
      break;
    case TModalMDFe::moFerroviario:
      e.Campos("ferrov", m.ferrov, Tabela<Tferrov>(kFerrovIni));
      e.Lista("vag", m.ferrov.vag, 3, Tabela<TvagCollectionItem>(kVagIni));
      break;
  }

  GravarInfDoc(e, m.infDoc);
  e.Lista(
      "seg", m.seg, 3, [](int n) { return "seg" + Contador(n, 3); }, Tabela<TSegCollectionItem>(kSegIni),
      [&](const TSegCollectionItem& s, int n) {
        // Endorsements are named by insurance and then by their own number: the third one of
        // insurance 2 is aver002003.
        e.Lista("aver" + Contador(n, 3), s.aver, 3, Tabela<TAverCollectionItem>(kAverIni));
      });
  // The reader looks for the two places only when a prodPred section exists, so they depend on
  // this group having written at least one key.
  e.Campos("prodPred", m.prodPred, Tabela<TprodPred>(kProdPredIni));
  e.Campos("infLocalCarrega", m.prodPred.infLocalCarrega, Tabela<TinfLocal>(kInfLocalIni));
  e.Campos("infLocalDescarrega", m.prodPred.infLocalDescarrega, Tabela<TinfLocal>(kInfLocalIni));
  e.Campos("tot", m.tot, Tabela<Ttot>(kTotIni));
  e.Lista("lacres", m.lacres, 3, Tabela<TlacresCollectionItem>(kLacreIni));
  e.Lista("autXML", m.autXML, 2, Tabela<TautXMLCollectionItem>(kAutXMLIni));
  e.Campos("infAdic", m.infAdic, Tabela<TinfAdic>(kInfAdicIni));
  e.Campos("infRespTec", m.infRespTec, Tabela<TinfRespTec>(kInfRespTecIni));
  e.Campos("procMDFe", m.procMDFe, Tabela<TProcDFe>(kProcMDFeIni));
  // The only place where the manifest's text is made, after every list and numbering check has
  // passed.
  return Texto(i);
}

}  // namespace vero::documents::mdfe
