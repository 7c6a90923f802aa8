/*
 * Turns the message objects read from the authorities' web services into flat answer records whose
 * fields are published by name. Most records rest on one constant table that pairs a record
 * member, a source member and a published name: Processar fills from it and StaticClassInfo
 * derives the property list from the same rows. Rows made with SoPublicado name no source member,
 * so their values come from code after the table fill or from the caller. Lists of protocols,
 * registry entries and distributed documents become child items, each with its own section name
 * and the parent's type and encoding. The distribution answer is the exception in shape: it walks
 * the same documents several times, once per kind of item.
 */
#include "monitor/dfe/DFeRespostas.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/DistDFeInt.h"
#include "documents/core/dfe/RetConsCad.h"
#include "documents/core/dfe/RetEnvioDFe.h"
#include "documents/core/dfe/vknUtil.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::dfe {

namespace conv = vero::documents::VozuDFeConversao;

namespace {

// Anything other than taProducao gives "2", so a value left at some other default reads as the
// test environment. The field tables take this function as their converter, and the event items
// call it directly.
std::string Ambiente(conv::TVozuTipoAmbiente a) { return a == conv::TVozuTipoAmbiente::taProducao ? "1" : "2"; }

}  // namespace

// The fields are listed by hand because they are not filled from a field table: PreencherComuns in
// the header sets them from the members of a service object. It leaves DhRecbto alone, so a record
// that has a receipt date must set it itself.
const TRttiClass& TLibDFeServiceResposta::StaticClassInfo() {
  using T = TLibDFeServiceResposta;
  // Every TDateTime member carries cTipoTDateTime explicitly, here and in the other tables; a new
  // date row needs it too.
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Msg>("Msg"),
      Publicado<&T::Versao>("Versao"),
      Publicado<&T::tpAmb>("tpAmb"),
      Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::XMotivo>("XMotivo"),
      Publicado<&T::CUF>("CUF"),
      Publicado<&T::DhRecbto>("DhRecbto", cTipoTDateTime),
  };
  // The parent is given as the address of its StaticClassInfo and not as the result of a call,
  // which lets this stay a compile-time constant. Being static, it outlives the call that returns
  // a reference to it.
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- registry ----

namespace {

using I = TConsultaCadastroItemResposta;
using C = vero::documents::TInfCadCollectionItem;

// Each row serves twice, for filling and for publishing, so adding a field means one row here and
// one member in the record. The rows follow the byte order of the published names, capitals before
// small letters, which is why "arquivo" comes after "UF". It has no counterpart in the registry
// entry and is published only.
constexpr TCampoResposta<C> kCamposCadastro[] = {
    Campo<&I::CEP, &C::CEP>("CEP"),
    Campo<&I::CNAE, &C::CNAE>("CNAE"),
    Campo<&I::CNPJ, &C::CNPJ>("CNPJ"),
    Campo<&I::CPF, &C::CPF>("CPF"),
    Campo<&I::IE, &C::IE>("IE"),
    Campo<&I::IEAtual, &C::IEAtual>("IEAtual"),
    Campo<&I::IEUnica, &C::IEUnica>("IEUnica"),
    Campo<&I::UF, &C::UF>("UF"),
    SoPublicado<&I::arquivo, C>("arquivo"),
    Campo<&I::cMun, &C::cMun>("cMun"),
    Campo<&I::cSit, &C::cSit>("cSit"),
    Campo<&I::dBaixa, &C::dBaixa>("dBaixa", cTipoTDateTime),
    Campo<&I::dIniAtiv, &C::dIniAtiv>("dIniAtiv", cTipoTDateTime),
    Campo<&I::dUltSit, &C::dUltSit>("dUltSit", cTipoTDateTime),
    Campo<&I::nro, &C::nro>("nro"),
    Campo<&I::xBairro, &C::xBairro>("xBairro"),
    Campo<&I::xCpl, &C::xCpl>("xCpl"),
    Campo<&I::xFant, &C::xFant>("xFant"),
    Campo<&I::xLgr, &C::xLgr>("xLgr"),
    Campo<&I::xMun, &C::xMun>("xMun"),
    Campo<&I::xNome, &C::xNome>("xNome"),
    Campo<&I::xRegApur, &C::xRegApur>("xRegApur"),
};

}  // namespace

void TConsultaCadastroItemResposta::Processar(const vero::documents::TInfCadCollectionItem& i) {
  PreencherCampos(*this, kCamposCadastro, i);
}

const TRttiClass& TConsultaCadastroItemResposta::StaticClassInfo() {
  // Built from the table that Processar fills from, so a published name cannot drift away from the
  // field it is filled with.
  static constexpr auto cPropriedades = PropriedadesDe(kCamposCadastro);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaCadastroResposta::TConsultaCadastroResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ConsultaCadastro", tipo, codificacao) {}

namespace campos_consulta_cadastro {

using T = TConsultaCadastroResposta;
using O = vero::documents::TRetConsCad;

// DhRecbto, Msg, tpAmb and Items have no source here. Processar builds Items itself; the other
// three keep what the caller put in them, or their defaults.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CNPJ, &O::CNPJ>("CNPJ"),
    Campo<&T::CPF, &O::CPF>("CPF"),
    Campo<&T::CStat, &O::cStat>("CStat"),
    Campo<&T::CUF, &O::cUF>("CUF"),
    SoPublicado<&T::DhRecbto, O>("DhRecbto", cTipoTDateTime),
    Campo<&T::IE, &O::IE>("IE"),
    SoPublicado<&T::Msg, O>("Msg"),
    Campo<&T::UF, &O::UF>("UF"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    Campo<&T::Versao, &O::versao>("Versao"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    Campo<&T::dhCons, &O::dhCons>("dhCons", cTipoTDateTime),
    SoPublicado<&T::tpAmb, O>("tpAmb"),
    SoPublicado<&T::Items, O>("Items"),
};

}  // namespace campos_consulta_cadastro

void TConsultaCadastroResposta::Processar(const vero::documents::TRetConsCad& r) {
  PreencherCampos(*this, campos_consulta_cadastro::kCampos, r);
  // Clearing first makes a second call replace the items of the first instead of adding to them.
  Items.Clear();
  for (int i = 0; i < r.InfCad.Count(); ++i) {
    // Sections count from one and are padded to three digits: i = 0 gives INFCAD001 and i = 11
    // gives INFCAD012.
    auto item = std::make_unique<TConsultaCadastroItemResposta>(
        "INFCAD" + vero::documents::vknUtil::PreencherZerosEsquerda(i + 1, 3), Tipo(), Codificacao());
    item->Processar(r.InfCad.Items(i));
    // The list takes ownership and item is null afterwards, so the record has to be filled before
    // this step.
    Items.Add(std::move(item));
  }
}

const TRttiClass& TConsultaCadastroResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_consulta_cadastro::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- receipt ----

namespace {

using R = TRetornoItemResposta;
using P = vero::documents::TProtDFeCollectionItem;

// The record's XML comes from XMLprotDFe, the protocol's own XML. tpAmb passes through Ambiente
// because the source holds an enumeration and the record a text. NomeArq has no source in the
// protocol.
constexpr TCampoResposta<P> kCamposProtocolo[] = {
    Campo<&R::Id, &P::Id>("Id"),
    SoPublicado<&R::NomeArq, P>("NomeArq"),
    Campo<&R::XML, &P::XMLprotDFe>("XML"),
    Campo<&R::cStat, &P::cStat>("cStat"),
    Campo<&R::chDFe, &P::chDFe>("chDFe"),
    Campo<&R::dhRecbto, &P::dhRecbto>("dhRecbto", cTipoTDateTime),
    Campo<&R::digVal, &P::digVal>("digVal"),
    Campo<&R::nProt, &P::nProt>("nProt"),
    Campo<&R::tpAmb, &P::tpAmb, &Ambiente>("tpAmb"),
    Campo<&R::verAplic, &P::verAplic>("verAplic"),
    Campo<&R::xMotivo, &P::xMotivo>("xMotivo"),
};

}  // namespace

void TRetornoItemResposta::Processar(const vero::documents::TProtDFeCollectionItem& p) {
  PreencherCampos(*this, kCamposProtocolo, p);
}

const TRttiClass& TRetornoItemResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(kCamposProtocolo);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// Both receipt forms use the section "Retorno"; the prefix does not affect that name and is kept
// only for naming the items.
TReciboItensResposta::TReciboItensResposta(std::string prefixo, TVozuLibRespostaTipo tipo,
                                           TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Retorno", tipo, codificacao), fPrefixo(std::move(prefixo)) {}

// Shared by the two receipt forms, which call it after filling their own fields. An answer without
// protocols leaves Items empty.
void TReciboItensResposta::ProcessarItens(const vero::documents::TRetConsReciDFe& r) {
  Items.Clear();
  for (int i = 0; i < r.ProtDFe.Count(); ++i) {
    const auto& prot = r.ProtDFe.Items(i);
    // The item is named after the document and not after its place in the answer: the number is
    // taken out of the access key and written without padding, so prefix "NFe" and number 1234
    // give NFe1234. A caller can therefore find a document's section without knowing the order of
    // the protocols.
    auto item = std::make_unique<TRetornoItemResposta>(
        fPrefixo + vero::rtl::IntToStr(vero::documents::ExtrairNumeroChaveAcesso(prot.chDFe)), Tipo(),
        Codificacao());
    item->Processar(prot);
    Items.Add(std::move(item));
  }
}

TRetornoResposta::TRetornoResposta(std::string prefixo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TReciboItensResposta(std::move(prefixo), tipo, codificacao) {}

namespace campos_retorno {

using T = TRetornoResposta;
using O = vero::documents::TRetConsReciDFe;

// Wider than the table of TReciboResposta: it adds the service's message (cMsg, xMsg) and the
// fields the caller supplies. nRec is published only, because Processar takes it from its
// argument.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CStat, &O::cStat>("CStat"),
    Campo<&T::CUF, &O::cUF>("CUF"),
    SoPublicado<&T::ChaveDFe, O>("ChaveDFe"),
    SoPublicado<&T::DhRecbto, O>("DhRecbto", cTipoTDateTime),
    SoPublicado<&T::Msg, O>("Msg"),
    SoPublicado<&T::Protocolo, O>("Protocolo"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    Campo<&T::Versao, &O::versao>("Versao"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    Campo<&T::cMsg, &O::cMsg>("cMsg"),
    SoPublicado<&T::nRec, O>("nRec"),
    Campo<&T::tpAmb, &O::tpAmb, &Ambiente>("tpAmb"),
    Campo<&T::xMsg, &O::xMsg>("xMsg"),
    SoPublicado<&T::Items, O>("Items"),
};

}  // namespace campos_retorno

// The caller's values (receipt, message, protocol, key) are not in the answer.
void TRetornoResposta::Processar(const vero::documents::TRetConsReciDFe& r, const std::string& recibo,
                                 const std::string& msg, const std::string& protocolo, const std::string& chaveDFe) {
  PreencherCampos(*this, campos_retorno::kCampos, r);
  // The answer has an nRec of its own, but this form reports the receipt the caller passed;
  // TReciboResposta does the reverse.
  nRec = recibo;
  Msg = msg;
  Protocolo = protocolo;
  ChaveDFe = chaveDFe;
  ProcessarItens(r);
}

const TRttiClass& TRetornoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TReciboResposta::TReciboResposta(std::string prefixo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TReciboItensResposta(std::move(prefixo), tipo, codificacao) {}

namespace campos_recibo {

using T = TReciboResposta;
using O = vero::documents::TRetConsReciDFe;

// The answer's own number stands, whatever the caller asked for.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CStat, &O::cStat>("CStat"),
    Campo<&T::CUF, &O::cUF>("CUF"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    Campo<&T::Versao, &O::versao>("Versao"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    Campo<&T::nRec, &O::nRec>("nRec"),
    Campo<&T::tpAmb, &O::tpAmb, &Ambiente>("tpAmb"),
    SoPublicado<&T::Items, O>("Items"),
};

}  // namespace campos_recibo

// The second argument is unnamed and ignored: nRec comes from the answer through the table, so if
// the answer's number is empty the record's is empty too, even when the caller passed one.
void TReciboResposta::Processar(const vero::documents::TRetConsReciDFe& r, const std::string&) {
  PreencherCampos(*this, campos_recibo::kCampos, r);
  ProcessarItens(r);
}

const TRttiClass& TReciboResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_recibo::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- distribution ----

void TDistribuicaoDFeItemResposta::ProcessarResDFe(const vero::documents::TresDFe& r) {
  // Sets only what the document summary holds. NSU, XML, schema and arquivo are common to all
  // kinds and are added by TDistribuicaoDFeResposta::Processar after this returns.
  chDFe = r.chDFe;
  CNPJCPF = r.CNPJCPF;
  xNome = r.xNome;
  IE = r.IE;
  dhEmi = r.dhEmi;
  tpNF = conv::TipoNFeToStr(r.tpNF);
  // The summary holds the total as a floating-point number; the record keeps it as Currency, so
  // the conversion is explicit.
  vNF = vero::rtl::Currency::FromDouble(r.vNF);
  digVal = r.digVal;
  dhRecbto = r.dhRecbto;
  cSitNFe = conv::SituacaoDFeToStr(r.cSitDFe);
  nProt = r.nProt;
}

void TDistribuicaoDFeItemResposta::ProcessarResEve(const vero::documents::TresEvento& r) {
  // In the two summary kinds the author's number goes to CNPJCPF; ProcessarProEve puts the same
  // source member in CNPJ.
  chDFe = r.chDFe;
  CNPJCPF = r.CNPJCPF;
  dhEvento = r.dhEvento;
  tpEvento = conv::TipoEventoToStr(r.tpEvento);
  xEvento = r.xEvento;
  nSeqEvento = r.nSeqEvento;
  cOrgao = r.cOrgao;
  dhRecbto = r.dhRecbto;
  nProt = r.nProt;
}

void TDistribuicaoDFeItemResposta::ProcessarProEve(const vero::documents::TprocEvento& p) {
  chDFe = p.chDFe;
  // The one field here taken from the authority's reply; the rest come from the event as it was
  // sent.
  cOrgao = p.RetInfEvento.cOrgao;
  CNPJ = p.CNPJCPF;
  Id = p.Id;
  dhEvento = p.dhEvento;
  nSeqEvento = p.nSeqEvento;
  tpAmb = Ambiente(p.tpAmb);
  tpEvento = conv::TipoEventoToStr(p.tpEvento);
  verEvento = p.verEvento;
  descEvento = p.detEvento.descEvento;
  xJust = p.detEvento.xJust;
  // For this kind xMotivo carries the correction text of the event, while in ProcessarInfEve it
  // carries the reason given in the reply. A reader of the field has to know the section's kind
  // first.
  xMotivo = p.detEvento.xCorrecao;
  EmiCNPJ = p.detEvento.emit.CNPJ;
  EmiIE = p.detEvento.emit.IE;
  EmixNome = p.detEvento.emit.xNome;
  // The CT-e group is copied without looking at the kind of event, so for an event that concerns
  // no CT-e these fields show whatever that group holds by default.
  cteNProt = p.detEvento.CTe.nProt;
  cteChvCte = p.detEvento.CTe.chCTe;
  cteDhemi = p.detEvento.CTe.dhEmi;
  cteModal = conv::ModalToStr(p.detEvento.CTe.modal);
  cteDhRebcto = p.detEvento.CTe.dhRecbto;
}

void TDistribuicaoDFeItemResposta::ProcessarInfEve(const vero::documents::TprocEvento& p) {
  // Everything is read from the reply part, so Id, tpAmb, chDFe and the others may differ from the
  // values ProcessarProEve takes from the event part of the same object.
  const auto& r = p.RetInfEvento;
  Id = r.Id;
  VerAplic = r.verAplic;
  tpAmb = Ambiente(r.tpAmb);
  cOrgao = r.cOrgao;
  chDFe = r.chDFe;
  CStat = r.cStat;
  CNPJDest = r.CNPJDest;
  tpEvento = conv::TipoEventoToStr(r.tpEvento);
  nSeqEvento = r.nSeqEvento;
  xEvento = r.xEvento;
  xMotivo = r.xMotivo;
  dhRegEvento = r.dhRegEvento;
  nProt = r.nProt;
}

const TRttiClass& TDistribuicaoDFeItemResposta::StaticClassInfo() {
  using T = TDistribuicaoDFeItemResposta;
  // One record serves all four kinds and publishes the union of their fields, so an item always
  // has fields its kind does not fill, left at empty or zero. Three different source types feed
  // it, so no single field table could pair the members; a new field needs a row here and an
  // assignment in the method of each kind that has it.
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CNPJ>("CNPJ"),
      Publicado<&T::CNPJCPF>("CNPJCPF"),
      Publicado<&T::CNPJDest>("CNPJDest"),
      Publicado<&T::CStat>("CStat"),
      Publicado<&T::EmiCNPJ>("EmiCNPJ"),
      Publicado<&T::EmiIE>("EmiIE"),
      Publicado<&T::EmixNome>("EmixNome"),
      Publicado<&T::IE>("IE"),
      Publicado<&T::Id>("Id"),
      Publicado<&T::NSU>("NSU"),
      Publicado<&T::VerAplic>("VerAplic"),
      Publicado<&T::Versao>("Versao"),
      Publicado<&T::XML>("XML"),
      Publicado<&T::arquivo>("arquivo"),
      Publicado<&T::cOrgao>("cOrgao"),
      Publicado<&T::cOrgaoAutor>("cOrgaoAutor"),
      Publicado<&T::cSitNFe>("cSitNFe"),
      Publicado<&T::chDFe>("chDFe"),
      Publicado<&T::cteChvCte>("cteChvCte"),
      Publicado<&T::cteDhRebcto>("cteDhRebcto", cTipoTDateTime),
      Publicado<&T::cteDhemi>("cteDhemi", cTipoTDateTime),
      Publicado<&T::cteModal>("cteModal"),
      Publicado<&T::cteNProt>("cteNProt"),
      Publicado<&T::descEvento>("descEvento"),
      Publicado<&T::dhEmi>("dhEmi", cTipoTDateTime),
      Publicado<&T::dhEvento>("dhEvento", cTipoTDateTime),
      Publicado<&T::dhRecbto>("dhRecbto", cTipoTDateTime),
      Publicado<&T::dhRegEvento>("dhRegEvento", cTipoTDateTime),
      Publicado<&T::digVal>("digVal"),
      Publicado<&T::emailDest>("emailDest"),
      Publicado<&T::nProt>("nProt"),
      Publicado<&T::nSeqEvento>("nSeqEvento"),
      Publicado<&T::schema>("schema"),
      Publicado<&T::tpAmb>("tpAmb"),
      Publicado<&T::tpEvento>("tpEvento"),
      Publicado<&T::tpNF>("tpNF"),
      Publicado<&T::vNF>("vNF"),
      Publicado<&T::verEvento>("verEvento"),
      Publicado<&T::xEvento>("xEvento"),
      Publicado<&T::xJust>("xJust"),
      Publicado<&T::xMotivo>("xMotivo"),
      Publicado<&T::xNome>("xNome"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TDistribuicaoDFeResposta::TDistribuicaoDFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("DistribuicaoDFe", tipo, codificacao) {}

namespace campos_distribuicao {

using T = TDistribuicaoDFeResposta;
using O = vero::documents::TRetDistDFeInt;

// indCont is worked out in Processar from ultNSU and maxNSU, and Msg and arquivo come from its
// arguments. CUF and DhRecbto have no source in this answer.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CStat, &O::cStat>("CStat"),
    SoPublicado<&T::CUF, O>("CUF"),
    SoPublicado<&T::DhRecbto, O>("DhRecbto", cTipoTDateTime),
    SoPublicado<&T::Msg, O>("Msg"),
    Campo<&T::VerAplic, &O::verAplic>("VerAplic"),
    Campo<&T::Versao, &O::versao>("Versao"),
    Campo<&T::XMotivo, &O::xMotivo>("XMotivo"),
    SoPublicado<&T::arquivo, O>("arquivo"),
    Campo<&T::dhResp, &O::dhResp>("dhResp", cTipoTDateTime),
    SoPublicado<&T::indCont, O>("indCont"),
    Campo<&T::maxNSU, &O::maxNSU>("maxNSU"),
    Campo<&T::tpAmb, &O::tpAmb, &Ambiente>("tpAmb"),
    Campo<&T::ultNSU, &O::ultNSU>("ultNSU"),
    SoPublicado<&T::Items, O>("Items"),
};

// "resNFe_v1" becomes "resNFe". Without an underscore find returns npos and substr then keeps the
// whole text, so an empty or plain name passes unchanged.
std::string AntesDoSublinhado(const std::string& s) { return s.substr(0, s.find('_')); }

using E = TDistribuicaoDFeIlegivelResposta;
using D = vero::documents::TdocZipCollectionItem;

// The schema is cut from the text as received, not converted from the enumeration as for readable
// items, so a name the program does not know can still be reported.
constexpr TCampoResposta<D> kCamposIlegivel[] = {
    Campo<&E::Erro, &D::Erro>("Erro"),
    Campo<&E::InfZip, &D::InfZip>("InfZip"),
    Campo<&E::NSU, &D::NSU>("NSU"),
    Campo<&E::schema, &D::SchemaTexto, &AntesDoSublinhado>("schema"),
};

}  // namespace campos_distribuicao

// Goes through the documents once for each kind in cPassos and once more for the unreadable ones,
// so Items are grouped by kind and not in the order of the answer; the NSU on each item shows
// where it belongs.
void TDistribuicaoDFeResposta::Processar(const vero::documents::TRetDistDFeInt& r, const std::string& msg,
                                         const std::string& nomeArquivo, const vero::rtl::TStringList& arquivos) {
  using vero::rtl::Trim;
  // Must come before indCont is worked out, since that reads the ultNSU and maxNSU filled here.
  // With ultNSU "000150" and maxNSU "000200" the result is "1"; with equal numbers it is "0".
  // Blank or non-numeric text counts as 0, so two blanks also give "0".
  PreencherCampos(*this, campos_distribuicao::kCampos, r);
  Msg = msg;
  arquivo = nomeArquivo;
  Items.Clear();
  // More remains to fetch while the last number given is behind the
  // highest one the service holds (137 alone says nothing was found).
  indCont = vero::rtl::StrToInt64Def(Trim(ultNSU), 0) < vero::rtl::StrToInt64Def(Trim(maxNSU), 0) ? "1" : "0";

  // One kind of item: its section prefix, the test for whether a document has that part, and the
  // method that fills the item. Plain function pointers suffice because the lambdas capture
  // nothing.
  struct Passo {
    const char* prefixo;
    bool (*tem)(const vero::documents::TdocZipCollectionItem&);
    void (*preencher)(TDistribuicaoDFeItemResposta&, const vero::documents::TdocZipCollectionItem&);
  };
  // A part counts as present when one telling field is not blank. The tests are independent: an
  // event that has both a detail version and a reply protocol yields a ProEve and an InfEve item
  // with the same NSU and XML. The order of the rows is the order of the groups in Items.
  static constexpr Passo cPassos[] = {
      {"ResDFe", [](const auto& d) { return !Trim(d.resDFe.chDFe).empty(); },
       [](auto& i, const auto& d) { i.ProcessarResDFe(d.resDFe); }},
      {"ResEve", [](const auto& d) { return !Trim(d.resEvento.chDFe).empty(); },
       [](auto& i, const auto& d) { i.ProcessarResEve(d.resEvento); }},
      {"ProEve", [](const auto& d) { return !Trim(d.procEvento.detEvento.versao).empty(); },
       [](auto& i, const auto& d) { i.ProcessarProEve(d.procEvento); }},
      {"InfEve", [](const auto& d) { return !Trim(d.procEvento.RetInfEvento.nProt).empty(); },
       [](auto& i, const auto& d) { i.ProcessarInfEve(d.procEvento); }},
  };
  for (const auto& passo : cPassos) {
    // Numbering restarts for each kind. Documents in the order summary, event summary, summary
    // give ResDFe001, ResDFe002 and then ResEve001.
    int contador = 0;
    for (int j = 0; j < r.docZip.Count(); ++j) {
      const auto& doc = r.docZip.Items(j);
      if (!passo.tem(doc)) continue;
      // The counter moves only after the test has passed, so documents of other kinds leave no
      // gaps in the numbers.
      auto item = std::make_unique<TDistribuicaoDFeItemResposta>(
          passo.prefixo + vero::documents::vknUtil::PreencherZerosEsquerda(++contador, 3), Tipo(), Codificacao());
      passo.preencher(*item, doc);
      item->NSU = doc.NSU;
      item->XML = doc.XML;
      item->schema = conv::SchemaDFeToStr(doc.schema);
      // The service lists only the entries it named, so an entry that could
      // not be read would shift every name after it: each document takes
      // the listed name that is its own.
      item->arquivo = !doc.NomeArq.empty() && arquivos.IndexOf(doc.NomeArq) >= 0 ? doc.NomeArq : std::string();
      Items.Add(std::move(item));
    }
  }
  // Entries that could not be read are answered too, with what came, so
  // that a caller who keeps ultNSU has not lost them.
  int ilegiveis = 0;
  // A separate pass with its own counter puts these items after all the readable ones and leaves
  // the numbers of the other sections untouched.
  for (int j = 0; j < r.docZip.Count(); ++j) {
    const auto& doc = r.docZip.Items(j);
    if (doc.Erro.empty()) continue;
    auto item = std::make_unique<TDistribuicaoDFeIlegivelResposta>(
        "ErroDFe" + vero::documents::vknUtil::PreencherZerosEsquerda(++ilegiveis, 3), Tipo(), Codificacao());
    // This record has no Processar of its own, so the table is applied from here.
    PreencherCampos(*item, campos_distribuicao::kCamposIlegivel, doc);
    // Items is a list of the common base class because it holds both readable and unreadable
    // entries.
    Items.Add(std::move(item));
  }
}

const TRttiClass& TDistribuicaoDFeIlegivelResposta::StaticClassInfo() {
  // Uses the table that the distribution answer fills these items from, so that table must stay
  // visible to both.
  static constexpr auto cPropriedades = PropriedadesDe(campos_distribuicao::kCamposIlegivel);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TDistribuicaoDFeResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_distribuicao::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::dfe
