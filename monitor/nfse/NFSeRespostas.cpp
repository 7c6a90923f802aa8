/*
 * Copies the response of an NFS-e operation into an answer record and publishes the record's
 * fields under string keys. A typical Processar first runs the shared step in
 * TLibNFSeServiceResposta, which takes the XML texts and appends errors, alerts and files, and
 * then assigns the operation's own fields. StaticClassInfo pairs a record's key table with its
 * parent's, so inherited and own keys form one chain. Two operations differ: the link answer takes
 * a plain string and skips the shared step, and the provider answer reads the general settings
 * instead of a response.
 */
#include "monitor/nfse/NFSeRespostas.h"

#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXRespostas.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::nfse {

namespace conv = vero::documents::VozuNFSeXConversao;

// ======== items ========

const TRttiClass& TNFSeEventoItem::StaticClassInfo() {
  using T = TNFSeEventoItem;
  // The string is the published key and the template argument is the member behind it, so renaming
  // a member leaves the key alone while editing the string changes what readers of the answer see.
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Codigo>("Codigo"),
      Publicado<&T::Descricao>("Descricao"),
      Publicado<&T::Correcao>("Correcao"),
  };
  // The parent is given as the address of its StaticClassInfo function, not as the result of
  // calling it. A function address is a constant expression, which lets the whole descriptor be
  // constexpr. Both objects are static, so the returned reference stays valid after the call.
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TNFSeArquivoItem::StaticClassInfo() {
  using T = TNFSeArquivoItem;
  // Holds just the keys that identify the note. The file name and full path that ProcessarArquivos
  // also sets are not declared by this class but inherited from TVozuLibArquivosResposta.
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::NumeroNota>("NumeroNota"),
      Publicado<&T::CodigoVerificacao>("CodigoVerificacao"),
      Publicado<&T::NumeroRPS>("NumeroRPS"),
      Publicado<&T::SerieRPS>("SerieRPS"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibArquivosResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== the common part ========

const TRttiClass& TLibNFSeServiceResposta::StaticClassInfo() {
  using T = TLibNFSeServiceResposta;
  // InformacoesArquivo is missing here because this class inherits it and does not declare it. Any
  // record whose descriptor names this class as parent gets these five keys without listing them
  // again.
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::XmlEnvio>("XmlEnvio"),
      Publicado<&T::XmlRetorno>("XmlRetorno"),
      Publicado<&T::Erros>("Erros"),
      Publicado<&T::Alertas>("Alertas"),
      Publicado<&T::Resumos>("Resumos"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaEnvio::StaticClassInfo, cPropriedades};
  return cClasse;
}

// The specific records declare their own Processar, which hides this one, so they must call it by
// its qualified name. Leaving that call out would compile and give an answer without XML, errors,
// alerts or files.
void TLibNFSeServiceResposta::Processar(const dn::TNFSeWebserviceResponse& AResposta) {
  // The XML texts are stored before the errors are looked at. ProcessarErros is virtual and
  // TGerarLoteResposta throws from it, so anything set after that call would be absent from the
  // text built for the exception.
  XmlEnvio = AResposta.XmlEnvio();
  XmlRetorno = AResposta.XmlRetorno();
  ProcessarErros(AResposta);
  ProcessarAlertas(AResposta);
  ProcessarArquivos(AResposta);
}

namespace {

// Shared by errors and alerts, which have the same item type and differ just in the target list
// and section prefix. An empty source collection adds nothing.
void Mensagens(TObjectList<TNFSeEventoItem>& lista, const dn::TNFSeEventoCollection& origem, const char* secao,
               TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao) {
  for (int i = 0; i < origem.Count(); ++i) {
    // Collections are indexed from 0 and sections are numbered from 1, so two errors become
    // "Erro1" and "Erro2". The number comes from the source index, not from the size of lista, so
    // filling the same record twice would append a second "Erro1". Use a new record for each
    // response.
    auto item = std::make_unique<TNFSeEventoItem>(secao + std::to_string(i + 1), tipo, codificacao);
    const dn::TNFSeEventoCollectionItem& e = *origem.Items(i);
    item->Codigo = e.Codigo;
    item->Descricao = e.Descricao;
    item->Correcao = e.Correcao;
    // Ownership of the item passes to the list here, so item must not be used after this line.
    lista.Add(std::move(item));
  }
}

}  // namespace

void TLibNFSeServiceResposta::ProcessarErros(const dn::TNFSeWebserviceResponse& AResposta) {
  // The const_cast is there to reach the collection accessor. The collection is then bound to a
  // const reference in Mensagens, so the caller's response is read and not changed.
  Mensagens(Erros, const_cast<dn::TNFSeWebserviceResponse&>(AResposta).Erros(), "Erro", Tipo(), Codificacao());
}

void TLibNFSeServiceResposta::ProcessarAlertas(const dn::TNFSeWebserviceResponse& AResposta) {
  Mensagens(Alertas, const_cast<dn::TNFSeWebserviceResponse&>(AResposta).Alertas(), "Alerta", Tipo(),
            Codificacao());
}

// Turns each summary of the response into one file entry. The entries go to the inherited
// InformacoesArquivo list and are numbered from 1, so the first summary becomes section
// "Arquivo1".
void TLibNFSeServiceResposta::ProcessarArquivos(const dn::TNFSeWebserviceResponse& AResposta) {
  const dn::TNFSeResumoCollection& resumos = const_cast<dn::TNFSeWebserviceResponse&>(AResposta).Resumos();
  for (int i = 0; i < resumos.Count(); ++i) {
    const dn::TNFSeResumoCollectionItem& r = *resumos.Items(i);
    auto item = std::make_unique<TNFSeArquivoItem>("Arquivo" + std::to_string(i + 1), Tipo(), Codificacao());
    // Both fields come from the same NomeArq. With "/notas/12.xml", NomeArquivo gets "12.xml" and
    // CaminhoCompleto keeps the whole path.
    item->NomeArquivo = vero::rtl::ExtractFileName(r.NomeArq);
    item->CaminhoCompleto = r.NomeArq;
    item->NumeroNota = r.NumeroNota;
    item->CodigoVerificacao = r.CodigoVerificacao;
    item->NumeroRPS = r.NumeroRps;
    item->SerieRPS = r.SerieRps;
    InformacoesArquivo.Add(std::move(item));
  }
}

// ======== Envio ========

TEmiteResposta::TEmiteResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("Envio", tipo, codificacao) {}

namespace campos_envio {
using T = TEmiteResposta;
using O = dn::TNFSeEmiteResponse;
// Publishes the sending mode as text. TGerarLoteResposta reads the same response type but
// publishes the mode as a number, through another function also called Modo. The separate campos_
// namespaces keep the two functions and the T and O aliases from clashing.
std::string Modo(const O& r) { return conv::ModoEnvioToStr(r.ModoEnvio); }
// This table decides what is published and Processar decides what is filled, and nothing ties the
// two together. A new field needs a line in both: without the entry here it is never published,
// and without the assignment it is published with its initial value. Date fields state their type
// with cTipoTDateTime, while the others leave it to the template's default.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::Lote>("Lote"),
    Publicado<&T::Data>("Data", cTipoTDateTime),
    Publicado<&T::Protocolo>("Protocolo"),
    Publicado<&T::MaxRps>("MaxRps"),
    Publicado<&T::ModoEnvio>("ModoEnvio"),
    Publicado<&T::Sucesso>("Sucesso"),
    Publicado<&T::NumeroNota>("NumeroNota"),
    Publicado<&T::CodigoVerificacao>("CodigoVerificacao"),
    Publicado<&T::Link>("Link"),
    Publicado<&T::Situacao>("Situacao"),
    Publicado<&T::DescSituacao>("DescSituacao"),
};
}  // namespace campos_envio

void TEmiteResposta::Processar(const dn::TNFSeEmiteResponse& r) {
  // The shared step runs first and does not throw on response errors for this record, because
  // ProcessarErros is not overridden. A rejected sending therefore still gets its own fields, with
  // the errors listed beside them.
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_envio;
  Lote = r.Lote;
  Data = r.Data;
  Protocolo = r.Protocolo;
  MaxRps = r.MaxRps;
  ModoEnvio = Modo(r);
  Sucesso = r.Sucesso;
  NumeroNota = r.NumeroNota;
  CodigoVerificacao = r.CodigoVerificacao;
  Link = r.Link;
  Situacao = r.Situacao;
  DescSituacao = r.DescSituacao;
}

const TRttiClass& TEmiteResposta::StaticClassInfo() {
  // Naming TLibNFSeServiceResposta as parent is what adds the XML, error and alert keys to this
  // record. Pointing past it to a higher base would drop them without a compile error.
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_envio::kPropriedades};
  return cClasse;
}

// ======== Situacao ========

TConsultaSituacaoResposta::TConsultaSituacaoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("Situacao", tipo, codificacao) {}

namespace campos_situacao {
using T = TConsultaSituacaoResposta;
using O = dn::TNFSeConsultaSituacaoResponse;
// Situacao is published as received, with no companion description, unlike the lot query, which
// also carries DescSituacao.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::Lote>("Lote"),
    Publicado<&T::Protocolo>("Protocolo"),
    Publicado<&T::Situacao>("Situacao"),
};
}  // namespace campos_situacao

void TConsultaSituacaoResposta::Processar(const dn::TNFSeConsultaSituacaoResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_situacao;
  Lote = r.Lote;
  Protocolo = r.Protocolo;
  Situacao = r.Situacao;
}

const TRttiClass& TConsultaSituacaoResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_situacao::kPropriedades};
  return cClasse;
}

// ======== ConsultaLoteRps ========

TConsultaLoteRpsResposta::TConsultaLoteRpsResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultaLoteRps", tipo, codificacao) {}

namespace campos_lote {
using T = TConsultaLoteRpsResposta;
using O = dn::TNFSeConsultaLoteRpsResponse;
// SucessoCanc and DataCanc start as false and 0, so until Processar has run they read as no
// cancellation and a zero date.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::Lote>("Lote"),
    Publicado<&T::Protocolo>("Protocolo"),
    Publicado<&T::Situacao>("Situacao"),
    Publicado<&T::DescSituacao>("DescSituacao"),
    Publicado<&T::CodVerificacao>("CodVerificacao"),
    Publicado<&T::SucessoCanc>("SucessoCanc"),
    Publicado<&T::DataCanc>("DataCanc", cTipoTDateTime),
    Publicado<&T::NumNotaSubstituidora>("NumNotaSubstituidora"),
};
}  // namespace campos_lote

void TConsultaLoteRpsResposta::Processar(const dn::TNFSeConsultaLoteRpsResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_lote;
  Lote = r.Lote;
  Protocolo = r.Protocolo;
  Situacao = r.Situacao;
  DescSituacao = r.DescSituacao;
  // The response calls this field CodigoVerificacao, while the record and its key use the shorter
  // CodVerificacao. The sending answer keeps the long form, so the key differs between the two
  // operations.
  CodVerificacao = r.CodigoVerificacao;
  SucessoCanc = r.SucessoCanc;
  DataCanc = r.DataCanc;
  NumNotaSubstituidora = r.NumNotaSubstituidora;
}

const TRttiClass& TConsultaLoteRpsResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_lote::kPropriedades};
  return cClasse;
}

// ======== ConsultaNFSePorRps ========

TConsultaNFSePorRpsResposta::TConsultaNFSePorRpsResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultaNFSePorRps", tipo, codificacao) {}

namespace campos_por_rps {
using T = TConsultaNFSePorRpsResposta;
using O = dn::TNFSeConsultaNFSeporRpsResponse;
// The key "Tipo" refers to this class's own string member. It is unrelated to the Tipo() accessor
// that the shared code passes on when it creates items.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::NumRPS>("NumRPS"),
    Publicado<&T::Serie>("Serie"),
    Publicado<&T::Tipo>("Tipo"),
    Publicado<&T::CodVerificacao>("CodVerificacao"),
    Publicado<&T::NumNotaSubstituidora>("NumNotaSubstituidora"),
    Publicado<&T::NumeroNota>("NumeroNota"),
    Publicado<&T::Data>("Data", cTipoTDateTime),
};
}  // namespace campos_por_rps

void TConsultaNFSePorRpsResposta::Processar(const dn::TNFSeConsultaNFSeporRpsResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_por_rps;
  NumRPS = r.NumRPS;
  Serie = r.Serie;
  // Within this class the string member Tipo hides the inherited Tipo() accessor. The shared steps
  // still work because they are members of TLibNFSeServiceResposta and look the name up there.
  // Code added to this class that needs the answer type must qualify the call with the base class.
  Tipo = r.Tipo;
  CodVerificacao = r.CodVerificacao;
  NumNotaSubstituidora = r.NumNotaSubstituidora;
  NumeroNota = r.NumeroNota;
  Data = r.Data;
}

const TRttiClass& TConsultaNFSePorRpsResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_por_rps::kPropriedades};
  return cClasse;
}

// ======== SubstituirNFSe ========

TSubstituirNFSeResposta::TSubstituirNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("SubstituirNFSe", tipo, codificacao) {}

namespace campos_subst {
using T = TSubstituirNFSeResposta;
using O = dn::TNFSeSubstituiNFSeResponse;
// Carries both ends of a substitution: NumNotaSubstituida is the note replaced and
// NumNotaSubstituidora the one replacing it. The names differ by a few letters and both are
// strings, so swapping them would compile.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::NumRPS>("NumRPS"),
    Publicado<&T::Serie>("Serie"),
    Publicado<&T::Tipo>("Tipo"),
    Publicado<&T::CodVerificacao>("CodVerificacao"),
    Publicado<&T::PedCanc>("PedCanc"),
    Publicado<&T::NumNotaSubstituida>("NumNotaSubstituida"),
    Publicado<&T::NumNotaSubstituidora>("NumNotaSubstituidora"),
};
}  // namespace campos_subst

void TSubstituirNFSeResposta::Processar(const dn::TNFSeSubstituiNFSeResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_subst;
  NumRPS = r.NumRPS;
  Serie = r.Serie;
  // As in the query by RPS, this string hides the inherited Tipo() accessor inside the class.
  Tipo = r.Tipo;
  CodVerificacao = r.CodVerificacao;
  PedCanc = r.PedCanc;
  NumNotaSubstituida = r.NumNotaSubstituida;
  NumNotaSubstituidora = r.NumNotaSubstituidora;
}

const TRttiClass& TSubstituirNFSeResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_subst::kPropriedades};
  return cClasse;
}

// ======== GerarToken ========

TGerarTokenResposta::TGerarTokenResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("GerarToken", tipo, codificacao) {}

namespace campos_token {
using T = TGerarTokenResposta;
using O = dn::TNFSeGerarTokenResponse;
// DataExpiracao needs the explicit date type here, and again in the event answer, which publishes
// the same pair of keys from its own table.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::Token>("Token"),
    Publicado<&T::DataExpiracao>("DataExpiracao", cTipoTDateTime),
};
}  // namespace campos_token

void TGerarTokenResposta::Processar(const dn::TNFSeGerarTokenResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_token;
  Token = r.Token;
  DataExpiracao = r.DataExpiracao;
}

const TRttiClass& TGerarTokenResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_token::kPropriedades};
  return cClasse;
}

// ======== ConsultaNFSe ========

TConsultaNFSeResposta::TConsultaNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultaNFSe", tipo, codificacao) {}

namespace campos_consulta {
using T = TConsultaNFSeResposta;
using O = dn::TNFSeConsultaNFSeResponse;
// The number is the enumerator's position, so inserting or reordering values in the source enum
// changes what is published, although nothing in this code would fail to compile.
int32_t MetodoDe(const O& r) { return static_cast<int32_t>(r.Metodo); }
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::Metodo>("Metodo"),
    Publicado<&T::Situacao>("Situacao"),
};
}  // namespace campos_consulta

void TConsultaNFSeResposta::Processar(const dn::TNFSeConsultaNFSeResponse& r) {
  // The header's ProcessarComum runs this same shared step alone for a different response. Since
  // the lists are appended to, calling it on a record that is already filled adds to the earlier
  // errors, alerts and files, while the two XML texts are replaced.
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_consulta;
  Metodo = MetodoDe(r);
  Situacao = r.Situacao;
}

const TRttiClass& TConsultaNFSeResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_consulta::kPropriedades};
  return cClasse;
}

// ======== ConsultaLinkNFSe ========

TConsultarLinkNFSeResposta::TConsultarLinkNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultaLinkNFSe", tipo, codificacao) {}

namespace campos_link {
using T = TConsultarLinkNFSeResposta;
using O = dn::TNFSeConsultaLinkNFSeResponse;
// The spelling NumeroRps and SerieRps is part of the published key. The file entries use NumeroRPS
// and SerieRPS for the corresponding values, so the two forms should not be unified without
// considering who reads the keys.
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::NumeroNota>("NumeroNota"),
    Publicado<&T::NumeroRps>("NumeroRps"),
    Publicado<&T::SerieRps>("SerieRps"),
    Publicado<&T::Link>("Link"),
};
}  // namespace campos_link

void TConsultarLinkNFSeResposta::Processar(const dn::TNFSeConsultaLinkNFSeResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_link;
  NumeroNota = r.NumeroNota;
  NumeroRps = r.NumeroRps;
  SerieRps = r.SerieRps;
  Link = r.Link;
}

const TRttiClass& TConsultarLinkNFSeResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_link::kPropriedades};
  return cClasse;
}

// ======== CancelarNFSe ========

TInfCancelamentoNFSeResposta::TInfCancelamentoNFSeResposta(TVozuLibRespostaTipo tipo,
                                                           TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("InfCancelamento", tipo, codificacao) {}

namespace campos_inf_canc {
using T = TInfCancelamentoNFSeResposta;
using O = dn::TInfCancelamento;
// Each row joins the target member, the source member and the key, so one table serves both to
// publish the fields and to fill them. A field added here needs no separate assignment, unlike in
// the records that use a kPropriedades table. The names on the two sides may differ: Email is read
// from email.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NumeroNFSe, &O::NumeroNFSe>("NumeroNFSe"),
    Campo<&T::SerieNFSe, &O::SerieNFSe>("SerieNFSe"),
    Campo<&T::ChaveNFSe, &O::ChaveNFSe>("ChaveNFSe"),
    Campo<&T::DataEmissaoNFSe, &O::DataEmissaoNFSe>("DataEmissaoNFSe", cTipoTDateTime),
    Campo<&T::CodCancelamento, &O::CodCancelamento>("CodCancelamento"),
    Campo<&T::MotCancelamento, &O::MotCancelamento>("MotCancelamento"),
    Campo<&T::NumeroLote, &O::NumeroLote>("NumeroLote"),
    Campo<&T::NumeroRps, &O::NumeroRps>("NumeroRps"),
    Campo<&T::SerieRps, &O::SerieRps>("SerieRps"),
    Campo<&T::ValorNFSe, &O::ValorNFSe>("ValorNFSe"),
    Campo<&T::CodVerificacao, &O::CodVerificacao>("CodVerificacao"),
    Campo<&T::Email, &O::email>("Email"),
    Campo<&T::NumeroNFSeSubst, &O::NumeroNFSeSubst>("NumeroNFSeSubst"),
    Campo<&T::SerieNFSeSubst, &O::SerieNFSeSubst>("SerieNFSeSubst"),
    Campo<&T::CodServ, &O::CodServ>("CodServ"),
};
}  // namespace campos_inf_canc

const TRttiClass& TInfCancelamentoNFSeResposta::StaticClassInfo() {
  // Derives the published table from kCampos at compile time, keeping the keys and the copying in
  // step.
  static constexpr auto cPropriedades = PropriedadesDe(campos_inf_canc::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetCancelamentoNFSeResposta::TRetCancelamentoNFSeResposta(TVozuLibRespostaTipo tipo,
                                                           TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("RetCancelamento", tipo, codificacao) {}

namespace campos_ret_canc {
using T = TRetCancelamentoNFSeResposta;
using O = dn::TRetCancelamento;
// Works like the table of the request part, with one row for both publishing and copying. Sucesso
// is a string in this record, whereas the sending answer has a bool of the same name.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NumeroLote, &O::NumeroLote>("NumeroLote"),
    Campo<&T::Situacao, &O::Situacao>("Situacao"),
    Campo<&T::DataHora, &O::DataHora>("DataHora", cTipoTDateTime),
    Campo<&T::MSgCanc, &O::MSgCanc>("MSgCanc"),
    Campo<&T::Sucesso, &O::Sucesso>("Sucesso"),
    Campo<&T::Link, &O::Link>("Link"),
    Campo<&T::NumeroNota, &O::NumeroNota>("NumeroNota"),
};
}  // namespace campos_ret_canc

const TRttiClass& TRetCancelamentoNFSeResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_ret_canc::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// Both nested records are created here with the same type and encoding as the outer one and are
// owned by it. Processar dereferences them without a null check, so they must stay allocated for
// the record's whole life.
TCancelarNFSeResposta::TCancelarNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("CancelarNFSe", tipo, codificacao),
      InfCancelamento(std::make_unique<TInfCancelamentoNFSeResposta>(tipo, codificacao)),
      RetCancelamento(std::make_unique<TRetCancelamentoNFSeResposta>(tipo, codificacao)) {}

void TCancelarNFSeResposta::Processar(const dn::TNFSeCancelaNFSeResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  // Opens the two nested accessors of the response. PreencherCampos is given them as the source,
  // and the nested records of this answer are the target.
  auto& resposta = const_cast<dn::TNFSeCancelaNFSeResponse&>(r);
  CodVerificacao = r.CodVerificacao;
  // The nested records have no Processar of their own, so these two calls are what fills them.
  // Each object must be paired with the table written for its type.
  PreencherCampos(*InfCancelamento, campos_inf_canc::kCampos, resposta.InfCancelamento());
  PreencherCampos(*RetCancelamento, campos_ret_canc::kCampos, resposta.RetCancelamento());
}

const TRttiClass& TCancelarNFSeResposta::StaticClassInfo() {
  using T = TCancelarNFSeResposta;
  // The two nested records are published as properties next to a plain string, through the owning
  // pointers themselves.
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CodVerificacao>("CodVerificacao"),
      Publicado<&T::InfCancelamento>("InfCancelamento"),
      Publicado<&T::RetCancelamento>("RetCancelamento"),
  };
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== LinkNFSe ========

TLinkNFSeResposta::TLinkNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("LinkNFSe", tipo, codificacao) {}

const TRttiClass& TLinkNFSeResposta::StaticClassInfo() {
  using T = TLinkNFSeResposta;
  // The header's Processar sets just this field and never calls the shared step. The inherited XML
  // keys are still published through the parent descriptor, but keep their initial empty values.
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&T::LinkNFSe>("LinkNFSe")};
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== GerarLote ========

TGerarLoteResposta::TGerarLoteResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("GerarLote", tipo, codificacao) {}

namespace campos_gerar_lote {
using T = TGerarLoteResposta;
using O = dn::TNFSeEmiteResponse;
// Same source field as in the sending answer, but published as the ordinal rather than as text,
// which is why ModoEnvio is an int32_t in this record.
int32_t Modo(const O& r) { return static_cast<int32_t>(r.ModoEnvio); }
constexpr TRttiProperty kPropriedades[] = {
    Publicado<&T::Lote>("Lote"),
    Publicado<&T::MaxRps>("MaxRps"),
    Publicado<&T::ModoEnvio>("ModoEnvio"),
    Publicado<&T::NomeArq>("NomeArq"),
};
}  // namespace campos_gerar_lote

void TGerarLoteResposta::Processar(const dn::TNFSeEmiteResponse& r) {
  // When the response has errors this call throws, so the assignments below do not run and the lot
  // fields keep their earlier values.
  TLibNFSeServiceResposta::Processar(r);
  using namespace campos_gerar_lote;
  Lote = r.Lote;
  MaxRps = r.MaxRps;
  ModoEnvio = Modo(r);
  NomeArq = r.NomeArq;
}

void TGerarLoteResposta::ProcessarErros(const dn::TNFSeWebserviceResponse& AResposta) {
  // The list must be filled before the count is tested, since both the test and the exception text
  // depend on it.
  TLibNFSeServiceResposta::ProcessarErros(AResposta);
  // Reached from the shared Processar, after the XML texts and before the alerts and files, so
  // those two lists receive nothing from a response with errors. Alerts alone do not raise. The
  // count covers the whole list, including errors left from an earlier fill of the same record.
  if (Erros.Count() > 0) throw vero::rtl::Exception(GerarTexto());
}

const TRttiClass& TGerarLoteResposta::StaticClassInfo() {
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, campos_gerar_lote::kPropriedades};
  return cClasse;
}

// ======== EnviarEvento ========

TEnviarEventoResposta::TEnviarEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("EnviarEvento", tipo, codificacao) {}

void TEnviarEventoResposta::Processar(const dn::TNFSeEnviarEventoResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  Token = r.Token;
  DataExpiracao = r.DataExpiracao;
  // The two cancellation fields are meaningful for a cancellation event alone. For any other event
  // type they are forced to false and an empty text, even if the response carries values. With
  // SucessoCanc true on a different event, the record still reports false.
  const bool cancelamento = r.tpEvento == conv::TtpEvento::teCancelamento;
  SucessoCanc = cancelamento && r.SucessoCanc;
  DescSituacao = cancelamento ? r.DescSituacao : std::string();
}

const TRttiClass& TEnviarEventoResposta::StaticClassInfo() {
  using T = TEnviarEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Token>("Token"),
      Publicado<&T::DataExpiracao>("DataExpiracao", cTipoTDateTime),
      Publicado<&T::SucessoCanc>("SucessoCanc"),
      Publicado<&T::DescSituacao>("DescSituacao"),
  };
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== ConsultarEvento ========

TConsultaEventoResposta::TConsultaEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultarEvento", tipo, codificacao) {}

void TConsultaEventoResposta::Processar(const dn::TNFSeConsultarEventoResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  // The event details themselves are not copied. Beyond the shared keys, the answer gives back
  // just the note key.
  ChaveNFSe = r.ChaveNFSe;
}

const TRttiClass& TConsultaEventoResposta::StaticClassInfo() {
  using T = TConsultaEventoResposta;
  static constexpr TRttiProperty cPropriedades[] = {Publicado<&T::ChaveNFSe>("ChaveNFSe")};
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== ConsultarDFe ========

TConsultaDFeResposta::TConsultaDFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultarDFe", tipo, codificacao) {}

void TConsultaDFeResposta::Processar(const dn::TNFSeConsultarDFeResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  // NSU is kept as a 64-bit integer, unlike the note and lot numbers, which are strings in these
  // records.
  NSU = r.NSU;
  ChaveNFSe = r.ChaveNFSe;
}

const TRttiClass& TConsultaDFeResposta::StaticClassInfo() {
  using T = TConsultaDFeResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::NSU>("NSU"),
      Publicado<&T::ChaveNFSe>("ChaveNFSe"),
  };
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== ConsultarParametros ========

TConsultaParametrosResposta::TConsultaParametrosResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFSeServiceResposta("ConsultarParametros", tipo, codificacao) {}

void TConsultaParametrosResposta::Processar(const dn::TNFSeConsultarParamResponse& r) {
  TLibNFSeServiceResposta::Processar(r);
  // Published as the enum's ordinal, so the number depends on the order of the enumerators.
  tpParamMunic = static_cast<int32_t>(r.tpParamMunic);
  CodigoMunicipio = r.CodigoMunicipio;
  CodigoServico = r.CodigoServico;
  Competencia = r.Competencia;
  NumeroBeneficio = r.NumeroBeneficio;
  // The parameter list is flattened into one string because the record publishes it as a single
  // key, not as a list of items.
  Parametros = const_cast<dn::TNFSeConsultarParamResponse&>(r).Parametros().Text();
}

const TRttiClass& TConsultaParametrosResposta::StaticClassInfo() {
  using T = TConsultaParametrosResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::tpParamMunic>("tpParamMunic"),
      Publicado<&T::CodigoMunicipio>("CodigoMunicipio"),
      Publicado<&T::CodigoServico>("CodigoServico"),
      Publicado<&T::Competencia>("Competencia", cTipoTDateTime),
      Publicado<&T::NumeroBeneficio>("NumeroBeneficio"),
      Publicado<&T::Parametros>("Parametros"),
  };
  static constexpr TRttiClass cClasse{&TLibNFSeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ======== ObterInformacoesProvedor ========

TObterInformacoesProvedorResposta::TObterInformacoesProvedorResposta(TVozuLibRespostaTipo tipo,
                                                                     TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ObterInformacoesProvedor", tipo, codificacao) {}

namespace {

// Pairs a bool member of a settings group with the text to print when it is set. Being a template
// on the group type, it stops flags of one group from being listed in the table of another.
template <class G>
struct TMarca {
  bool G::*Flag;
  const char* Texto;
};

using TAut = dn::TVozuNFSeXAutenticacao;
// The bar is part of each text, so a new entry must end with one or it will run into the next
// name.
constexpr TMarca<TAut> kAutenticacoes[] = {
    {&TAut::RequerCertificado, "RequerCertificado|"},
    {&TAut::RequerLoginSenha, "RequerLoginSenha|"},
    {&TAut::RequerChaveAcesso, "RequerChaveAcesso|"},
    {&TAut::RequerChaveAutorizacao, "RequerChaveAutorizacao|"},
    {&TAut::RequerFraseSecreta, "RequerFraseSecreta|"},
};

using TServ = dn::TVozuNFSeXServicosDispobilizados;
// The order of the rows is the order of the names in the answer. A service flag added to the
// settings group stays invisible until it gets a row here.
constexpr TMarca<TServ> kServicos[] = {
    {&TServ::EnviarLoteAssincrono, "EnviarLoteAssincrono|"},
    {&TServ::EnviarLoteSincrono, "EnviarLoteSincrono|"},
    {&TServ::EnviarUnitario, "EnviarUnitario|"},
    {&TServ::ConsultarSituacao, "ConsultarSituacao|"},
    {&TServ::ConsultarLote, "ConsultarLote|"},
    {&TServ::ConsultarRps, "ConsultarRps|"},
    {&TServ::ConsultarNfse, "ConsultarNfse|"},
    {&TServ::ConsultarFaixaNfse, "ConsultarFaixaNfse|"},
    {&TServ::ConsultarServicoPrestado, "ConsultarServicoPrestado|"},
    {&TServ::ConsultarServicoTomado, "ConsultarServicoTomado|"},
    {&TServ::CancelarNfse, "CancelarNfse|"},
    {&TServ::SubstituirNfse, "SubstituirNfse|"},
    {&TServ::GerarToken, "GerarToken|"},
    {&TServ::EnviarEvento, "EnviarEvento|"},
    {&TServ::ConsultarEvento, "ConsultarEvento|"},
    {&TServ::ConsultarDFe, "ConsultarDFe|"},
    {&TServ::ConsultarParam, "ConsultarParam|"},
    {&TServ::ConsultarSeqRps, "ConsultarSeqRps|"},
    {&TServ::ConsultarLinkNfse, "ConsultarLinkNfse|"},
    {&TServ::ConsultarNfseChave, "ConsultarNfseChave|"},
    {&TServ::TestarEnvio, "TestarEnvio|"},
};

// The array is taken by reference so that its length N is deduced and the loop covers the whole
// table. Flags that are off leave no trace, and no flag set gives an empty string. With
// RequerCertificado and RequerFraseSecreta set, the result is
// "RequerCertificado|RequerFraseSecreta|", with the bar at the end.
template <class G, std::size_t N>
std::string Marcas(const G& grupo, const TMarca<G> (&marcas)[N]) {
  std::string texto;
  for (const auto& m : marcas)
    if (grupo.*m.Flag) texto += m.Texto;
  return texto;
}

}  // namespace

void TObterInformacoesProvedorResposta::Processar(const dn::TGeralConfNFSe& AGeral) {
  // The fields are assigned and not appended to, so running this again after the settings change
  // gives a fresh description.
  IdentificacaoProvedor = "Nome:" + AGeral.xProvedor() + "|Versão:" + conv::VersaoNFSeToStr(AGeral.Versao()) +
                          "|Layout:" + conv::LayoutToStr(AGeral.Layout());
  AutenticacoesRequeridas = Marcas(AGeral.Autenticacao(), kAutenticacoes);
  ServicosDisponibilizados = Marcas(AGeral.ServicosDisponibilizados(), kServicos);
  const dn::TVozuNFSeXParticularidades& p = AGeral.Particularidades();
  // Unlike the lists above, all three names always appear, a false one is prefixed with "Não", and
  // there is no closing bar. True, false, true gives
  // "PermiteMaisDeUmServico|NãoPermiteTagOutrasInformacoes|AtendeReformaTributaria". The first
  // piece is wrapped in std::string because two character pointers cannot be added, and the later
  // conditionals need their parentheses because + binds tighter than ?:.
  Particularidades = std::string(p.PermiteMaisDeUmServico ? "" : "Não") + "PermiteMaisDeUmServico|" +
                     (p.PermiteTagOutrasInformacoes ? "" : "Não") + "PermiteTagOutrasInformacoes|" +
                     (p.AtendeReformaTributaria ? "" : "Não") + "AtendeReformaTributaria";
}

const TRttiClass& TObterInformacoesProvedorResposta::StaticClassInfo() {
  using T = TObterInformacoesProvedorResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::IdentificacaoProvedor>("IdentificacaoProvedor"),
      Publicado<&T::AutenticacoesRequeridas>("AutenticacoesRequeridas"),
      Publicado<&T::ServicosDisponibilizados>("ServicosDisponibilizados"),
      Publicado<&T::Particularidades>("Particularidades"),
  };
  // The parent is the plain answer base, not the service answer, so this record has no XML, error,
  // alert or file keys.
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfse
