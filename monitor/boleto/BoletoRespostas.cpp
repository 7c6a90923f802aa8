/*
 * Turns boleto objects and web-service returns into answer objects whose fields are published by
 * name. Most classes here use one table, kCampos, twice: Processar copies the source members into
 * the fields, and StaticClassInfo derives the published properties from the same entries. Entries
 * made with Campo name a source member; those made with SoPublicado name none, so their values
 * need separate code. TRetornoBoleto.Processar fills its parts and one child per title, while
 * TRetornoRegistroWeb.Processar does the same for one web return and its rejections. Numbers in
 * the section names keep repeated answers apart.
 */
#include "monitor/boleto/BoletoRespostas.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveRetornoWS.h"
#include "boleto/core/VozuTipoOcorrencia.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::boleto {

using vero::boleto::TVidoZizave;
using vero::boleto::TVozuTitulo;

// One published property under the member's own name.
#define VERO_P(campo) Publicado<&T::campo>(#campo)
#define VERO_D(campo) Publicado<&T::campo>(#campo, cTipoTDate)
// Marks the value as date and time rather than date alone. The macro expands to &T::campo, so T
// must name the answer class wherever it is used.
#define VERO_DH(campo) Publicado<&T::campo>(#campo, cTipoTDateTime)

namespace {

// Adds no padding, so title 3 gives "TITULO3" and title 12 gives "TITULO12"; the section names
// below depend on this form.
std::string Numerado(int n) { return vero::rtl::IntToStr(n); }

}  // namespace

// The section name has no number, as an answer holds a single CEDENTE block.
TRetornoDadosCedente::TRetornoDadosCedente(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("CEDENTE", tipo, codificacao) {}

namespace campos_retorno_dados_cedente {

using T = TRetornoDadosCedente;
using O = vero::boleto::TVozuCedente;

// An entry gives the answer's member, the source member and the published name. The two members
// may differ in name, as CodTransmissao does from CodigoTransmissao; clients see the string, so
// renaming it changes the answer.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Nome, &O::Nome>("Nome"),
    Campo<&T::CNPJCPF, &O::CNPJCPF>("CNPJCPF"),
    Campo<&T::CodigoCedente, &O::CodigoCedente>("CodigoCedente"),
    Campo<&T::Modalidade, &O::Modalidade>("Modalidade"),
    Campo<&T::CodTransmissao, &O::CodigoTransmissao>("CodTransmissao"),
    Campo<&T::Convenio, &O::Convenio>("Convenio"),
};

}  // namespace campos_retorno_dados_cedente

// The boleto must already have its Cedente, which is dereferenced at once.
void TRetornoDadosCedente::Processar(const TVidoZizave& boleto) {
  const vero::boleto::TVozuCedente& c = *boleto.Cedente();
  PreencherCampos(*this, campos_retorno_dados_cedente::kCampos, c);
}

// Both objects are static, so the returned reference, and the property array the class entry is
// built from, live as long as the program. The first member points to the base's StaticClassInfo,
// which links the inherited properties. The other classes here follow the same pattern.
const TRttiClass& TRetornoDadosCedente::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_dados_cedente::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoDadosBanco::TRetornoDadosBanco(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("BANCO", tipo, codificacao) {}

namespace campos_retorno_dados_banco {

using T = TRetornoDadosBanco;
using O = TVidoZizave;

// The source type is the whole boleto, not its bank. Fields that belong to the bank object
// therefore have no source member here and are only published; Processar sets them by hand.
constexpr TCampoResposta<O> kCampos[] = {
    SoPublicado<&T::Numero, O>("Numero"),
    SoPublicado<&T::IndiceVozu, O>("IndiceVozu"),
    SoPublicado<&T::NumeroCorrespondente, O>("NumeroCorrespondente"),
    SoPublicado<&T::VersaoArquivo, O>("VersaoArquivo"),
    SoPublicado<&T::VersaoLote, O>("VersaoLote"),
    Campo<&T::NumeroArquivo, &O::NumeroArquivo>("NumeroArquivo"),
    Campo<&T::NomeArqRetorno, &O::NomeArqRetorno>("NomeArqRetorno"),
    SoPublicado<&T::DensidadeGravacao, O>("DensidadeGravacao"),
    SoPublicado<&T::CIP, O>("CIP"),
    Campo<&T::KeySoftwareHouse, &O::KeySoftwareHouse>("KeySoftwareHouse"),
    Campo<&T::DataArquivo, &O::DataArquivo>("DataArquivo", cTipoTDateTime),
};

}  // namespace campos_retorno_dados_banco

// Fills the answer from two sources: the bank object for the published-only entries, then the
// boleto for the rest. A new bank field needs both its table entry and an assignment here.
void TRetornoDadosBanco::Processar(const TVidoZizave& boleto) {
  const vero::boleto::TVozuBanco& b = *boleto.Banco();
  Numero = b.Numero();
  // The answer carries the enum's ordinal, so reordering the TipoCobranca values would change what
  // clients receive.
  IndiceVozu = static_cast<int32_t>(b.TipoCobranca());
  NumeroCorrespondente = b.NumeroCorrespondente();
  VersaoArquivo = b.LayoutVersaoArquivo();
  VersaoLote = b.LayoutVersaoLote();
  DensidadeGravacao = b.DensidadeGravacao();
  CIP = b.CIP;
  // Passes the boleto, not b, because the table's source type is TVidoZizave.
  PreencherCampos(*this, campos_retorno_dados_banco::kCampos, boleto);
}

const TRttiClass& TRetornoDadosBanco::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_dados_banco::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoDadosConta::TRetornoDadosConta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("CONTA", tipo, codificacao) {}

namespace campos_retorno_dados_conta {

using T = TRetornoDadosConta;
using O = vero::boleto::TVozuCedente;

// Reads the same TVozuCedente as the CEDENTE answer but takes only the account and branch members.
// The digits are published with the word order turned round: ContaDigito becomes DigitoConta.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Conta, &O::Conta>("Conta"),
    Campo<&T::DigitoConta, &O::ContaDigito>("DigitoConta"),
    Campo<&T::Agencia, &O::Agencia>("Agencia"),
    Campo<&T::DigitoAgencia, &O::AgenciaDigito>("DigitoAgencia"),
    Campo<&T::DigitoVerificadorAgenciaConta, &O::DigitoVerificadorAgenciaConta>("DigitoVerificadorAgenciaConta"),
};

}  // namespace campos_retorno_dados_conta

// Needs the boleto's Cedente to exist, as the CEDENTE answer does, since the account data is
// stored there.
void TRetornoDadosConta::Processar(const TVidoZizave& boleto) {
  const vero::boleto::TVozuCedente& c = *boleto.Cedente();
  PreencherCampos(*this, campos_retorno_dados_conta::kCampos, c);
}

const TRttiClass& TRetornoDadosConta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_dados_conta::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// Joins both numbers into the section name: title 2 with reason 0 gives "MotivoRejeicao2-0". The
// title number is needed because reason numbers start again for each title.
TRetornoRejeicoesTitulo::TRetornoRejeicoesTitulo(int titulo, int motivo, TVozuLibRespostaTipo tipo,
                                                 TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("MotivoRejeicao" + Numerado(titulo) + "-" + Numerado(motivo), tipo, codificacao) {}

const TRttiClass& TRetornoRejeicoesTitulo::StaticClassInfo() {
  using T = TRetornoRejeicoesTitulo;
  // This class has no Processar and no field table; TRetornoDadosTitulo assigns its two fields
  // directly, so the properties are listed by hand. The alias T above is what VERO_P expands to.
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(MotivoRejeicao), VERO_P(MotivoRejeicaoComando)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// Keeps the title number after building the section name, because Processar needs it again to name
// the rejections.
TRetornoDadosTitulo::TRetornoDadosTitulo(int titulo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("TITULO" + Numerado(titulo), tipo, codificacao), fTitulo(titulo) {}

namespace campos_retorno_dados_titulo {

using T = TRetornoDadosTitulo;
using O = TVozuTitulo;

// Dates are marked cTipoTDate so that they are published as dates without a time. Entries without
// a source member include values reached through another object or a getter, and those that need
// converting, such as ValorMoraJuros.
constexpr TCampoResposta<O> kCampos[] = {
    SoPublicado<&T::Sacado_Nome, O>("Sacado_Nome"),
    SoPublicado<&T::Sacado_CNPJCPF, O>("Sacado_CNPJCPF"),
    Campo<&T::Vencimento, &O::Vencimento>("Vencimento", cTipoTDate),
    Campo<&T::DataDocumento, &O::DataDocumento>("DataDocumento", cTipoTDate),
    Campo<&T::DataRegistro, &O::DataRegistro>("DataRegistro", cTipoTDate),
    Campo<&T::NumeroDocumento, &O::NumeroDocumento>("NumeroDocumento"),
    Campo<&T::DataProcessamento, &O::DataProcessamento>("DataProcessamento", cTipoTDate),
    SoPublicado<&T::NossoNumero, O>("NossoNumero"),
    Campo<&T::NossoNumeroCorrespondente, &O::NossoNumeroCorrespondente>("NossoNumeroCorrespondente"),
    Campo<&T::Carteira, &O::Carteira>("Carteira"),
    Campo<&T::DataOcorrencia, &O::DataOcorrencia>("DataOcorrencia", cTipoTDate),
    Campo<&T::DataCredito, &O::DataCredito>("DataCredito", cTipoTDate),
    Campo<&T::DataBaixa, &O::DataBaixa>("DataBaixa", cTipoTDate),
    SoPublicado<&T::DataMovimento, O>("DataMovimento", cTipoTDate),
    Campo<&T::DataMoraJuros, &O::DataMoraJuros>("DataMoraJuros", cTipoTDate),
    Campo<&T::ValorDocumento, &O::ValorDocumento>("ValorDocumento"),
    Campo<&T::ValorDespesaCobranca, &O::ValorDespesaCobranca>("ValorDespesaCobranca"),
    Campo<&T::ValorAbatimento, &O::ValorAbatimento>("ValorAbatimento"),
    Campo<&T::ValorDesconto, &O::ValorDesconto>("ValorDesconto"),
    SoPublicado<&T::ValorMoraJuros, O>("ValorMoraJuros"),
    Campo<&T::ValorIOF, &O::ValorIOF>("ValorIOF"),
    Campo<&T::ValorOutrasDespesas, &O::ValorOutrasDespesas>("ValorOutrasDespesas"),
    Campo<&T::ValorOutrosCreditos, &O::ValorOutrosCreditos>("ValorOutrosCreditos"),
    Campo<&T::ValorRecebido, &O::ValorRecebido>("ValorRecebido"),
    Campo<&T::ValorPago, &O::ValorPago>("ValorPago"),
    Campo<&T::SeuNumero, &O::SeuNumero>("SeuNumero"),
    SoPublicado<&T::CodTipoOcorrencia, O>("CodTipoOcorrencia"),
    SoPublicado<&T::DescricaoTipoOcorrencia, O>("DescricaoTipoOcorrencia"),
    SoPublicado<&T::Rejeicoes, O>("Rejeicoes"),
    SoPublicado<&T::EstadoTituloCobranca, O>("EstadoTituloCobranca"),
    Campo<&T::HoraBaixa, &O::HoraBaixa>("HoraBaixa"),
    SoPublicado<&T::LiquidadoBanco, O>("LiquidadoBanco"),
    SoPublicado<&T::EMV, O>("EMV"),
    SoPublicado<&T::TxID, O>("TxID"),
    SoPublicado<&T::URL, O>("URL"),
};

}  // namespace campos_retorno_dados_titulo

// Fills one TITULO section. The payer, original occurrence, settlement and QR code objects are
// dereferenced directly, so the title must supply them all. Interest is scaled to four decimals
// and rounded: 12.345 becomes the raw value 123450.
void TRetornoDadosTitulo::Processar(TVozuTitulo& t) {
  Sacado_Nome = t.Sacado()->NomeSacado;
  Sacado_CNPJCPF = t.Sacado()->CNPJCPF;
  PreencherCampos(*this, campos_retorno_dados_titulo::kCampos, t);
  // NossoNumero is read through a method, so the table, which binds data members, can't copy it.
  NossoNumero = t.NossoNumero();
  // The title keeps its interest as a float; the answer as currency.
  ValorMoraJuros = Currency::FromRaw(std::llround(t.ValorMoraJuros * 10000));
  // The occurrence is published twice: here as the name of its type, and on the next line as its
  // description. Both come from OcorrenciaOriginal, so they describe the same event.
  CodTipoOcorrencia = vero::boleto::NomeTipoOcorrencia(t.OcorrenciaOriginal()->Tipo);
  DescricaoTipoOcorrencia = t.OcorrenciaOriginal()->Descricao();
  vero::boleto::TVidoZizavePIXQRCode* pix = t.GetQrCode();
  EMV = pix->emv;
  TxID = pix->txId;
  URL = pix->url;
  // A bank number of zero or less leaves the field as it was. TRetornoBoleto creates a new object
  // per title, so nothing is carried over from another title.
  if (t.Liquidacao()->Banco > 0) LiquidadoBanco = t.Liquidacao()->Banco;
  std::string codigos;
  // Joins the codes with a bar before each one but the first: "03" and "16" give "03|16", a single
  // code stands alone, and an empty list gives an empty string.
  for (size_t i = 0; i < t.MotivoRejeicaoComando.size(); ++i) codigos += (i ? "|" : "") + t.MotivoRejeicaoComando[i];
  // Without this, a second Processar on the same object would add its rejections after the earlier
  // ones.
  Rejeicoes.Clear();
  // The descriptions decide how many rejections are made. With two codes and one description there
  // is one child; with no description there is none, and the codes are not published.
  for (size_t i = 0; i < t.DescricaoMotivoRejeicaoComando.size(); ++i) {
    // The reason number is the index itself, from zero, while title numbers start at one: the
    // first reason of the first title is "MotivoRejeicao1-0".
    auto r = std::make_unique<TRetornoRejeicoesTitulo>(fTitulo, static_cast<int>(i), Tipo(), Codificacao());
    r->MotivoRejeicao = t.DescricaoMotivoRejeicaoComando[i];
    // Each rejection gets the full joined list, not the code at its own index, so nothing here
    // assumes that the two lists have equal length.
    r->MotivoRejeicaoComando = codigos;
    // Ownership moves to the list; r must not be used after this line.
    Rejeicoes.Add(std::move(r));
  }
}

const TRttiClass& TRetornoDadosTitulo::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_dados_titulo::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// The fixed parts get the same type and encoding as the parent, so the whole answer is written in
// one format. Titles are made later, in Processar, because their count is known only then.
TRetornoBoleto::TRetornoBoleto(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Retorno", tipo, codificacao), Cedente(tipo, codificacao), Banco(tipo, codificacao),
      Conta(tipo, codificacao) {}

// Rebuilds the whole answer from the boleto. The three fixed parts are overwritten in place, while
// the title list is emptied and built again, so the object can be processed more than once.
void TRetornoBoleto::Processar(TVidoZizave& boleto) {
  Cedente.Processar(boleto);
  Banco.Processar(boleto);
  Conta.Processar(boleto);
  Titulo.Clear();
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) {
    // The list counts from zero and the sections from one: the title at index 0 becomes "TITULO1".
    // The number also reaches that title's rejections.
    auto t = std::make_unique<TRetornoDadosTitulo>(i + 1, Tipo(), Codificacao());
    // Must run before the move on the next line, which leaves t empty.
    t->Processar(*boleto.ListadeBoletos()->GetObject(i));
    Titulo.Add(std::move(t));
  }
}

const TRttiClass& TRetornoBoleto::StaticClassInfo() {
  using T = TRetornoBoleto;
  // The members are answers themselves, and Titulo is a list of them; they are published with the
  // same macro as plain fields.
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(Cedente), VERO_P(Banco), VERO_P(Conta), VERO_P(Titulo)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// The first number is the record's and the second the rejection's: record 2, rejection 1 gives
// "REJEICAO2-1". Without the record number, two records would share section names.
TRetornoRejeicoesWeb::TRetornoRejeicoesWeb(int id, int rejeicao, TVozuLibRespostaTipo tipo,
                                           TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("REJEICAO" + Numerado(id) + "-" + Numerado(rejeicao), tipo, codificacao) {}

namespace campos_retorno_rejeicoes_web {

using T = TRetornoRejeicoesWeb;
using O = vero::boleto::TVidoZizaveRejeicao;

// Each entry has a source member, so the table copy is all that Processar needs; a new field takes
// one line here besides its member.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Campo, &O::Campo>("Campo"),
    Campo<&T::Mensagem, &O::Mensagem>("Mensagem"),
    Campo<&T::Valor, &O::Valor>("Valor"),
    Campo<&T::Codigo, &O::Codigo>("Codigo"),
    Campo<&T::Ocorrencia, &O::Ocorrencia>("Ocorrencia"),
    Campo<&T::Versao, &O::Versao>("Versao"),
};

}  // namespace campos_retorno_rejeicoes_web

void TRetornoRejeicoesWeb::Processar(const vero::boleto::TVidoZizaveRejeicao& r) {
  PreencherCampos(*this, campos_retorno_rejeicoes_web::kCampos, r);
}

const TRttiClass& TRetornoRejeicoesWeb::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_rejeicoes_web::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// The number is that of the owning title, so each title's payer has its own section: title 2 gives
// "Sacado2".
TSacadoWeb::TSacadoWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Sacado" + Numerado(id), tipo, codificacao) {}

namespace campos_sacado_web {

using T = TSacadoWeb;
using O = vero::boleto::TVidoZizaveSacadoRet;

// A plain one-to-one copy, with equal names on both sides. An entry that binds a member absent
// from either class fails to compile.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Pessoa, &O::Pessoa>("Pessoa"),
    Campo<&T::NomeSacado, &O::NomeSacado>("NomeSacado"),
    Campo<&T::CNPJCPF, &O::CNPJCPF>("CNPJCPF"),
    Campo<&T::Logradouro, &O::Logradouro>("Logradouro"),
    Campo<&T::Numero, &O::Numero>("Numero"),
    Campo<&T::Complemento, &O::Complemento>("Complemento"),
    Campo<&T::Bairro, &O::Bairro>("Bairro"),
    Campo<&T::Cidade, &O::Cidade>("Cidade"),
    Campo<&T::UF, &O::UF>("UF"),
    Campo<&T::CEP, &O::CEP>("CEP"),
    Campo<&T::Email, &O::Email>("Email"),
    Campo<&T::Fone, &O::Fone>("Fone"),
};

}  // namespace campos_sacado_web

void TSacadoWeb::Processar(const vero::boleto::TVidoZizaveSacadoRet& s) {
  PreencherCampos(*this, campos_sacado_web::kCampos, s);
}

const TRttiClass& TSacadoWeb::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_sacado_web::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// Uses the title's number like the payer does, but with another prefix, so "Sacado2" and
// "SacadoAvalista2" can stand in the same answer.
TSacadoAvalistaWeb::TSacadoAvalistaWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("SacadoAvalista" + Numerado(id), tipo, codificacao) {}

namespace campos_sacado_avalista_web {

using T = TSacadoAvalistaWeb;
using O = vero::boleto::TVidoZizaveSacadoAvalistaRet;

// Same shape as the payer's table with fewer entries; the name is published as NomeAvalista, not
// NomeSacado.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Pessoa, &O::Pessoa>("Pessoa"),
    Campo<&T::NomeAvalista, &O::NomeAvalista>("NomeAvalista"),
    Campo<&T::CNPJCPF, &O::CNPJCPF>("CNPJCPF"),
};

}  // namespace campos_sacado_avalista_web

void TSacadoAvalistaWeb::Processar(const vero::boleto::TVidoZizaveSacadoAvalistaRet& a) {
  PreencherCampos(*this, campos_sacado_avalista_web::kCampos, a);
}

const TRttiClass& TSacadoAvalistaWeb::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_sacado_avalista_web::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// One constant empty list shared by all instances.
const std::vector<std::string> TRetornoTituloWeb::kVazia;

// Puts a bar between lines, with none at the end: "a" and "b" give "a|b". An empty line keeps its
// place, so "a", "" and "b" give "a||b"; an empty list gives an empty string.
std::string TRetornoTituloWeb::Juntar(const std::vector<std::string>& linhas) {
  std::string r;
  for (size_t i = 0; i < linhas.size(); ++i) r += (i ? "|" : "") + linhas[i];
  return r;
}

// One id names three sections: id 2 gives "TITULORETORNO2", "Sacado2" and "SacadoAvalista2".
TRetornoTituloWeb::TRetornoTituloWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("TITULORETORNO" + Numerado(id), tipo, codificacao),
      Sacado(id, tipo, codificacao),
      SacadoAvalista(id, tipo, codificacao) {}

namespace campos_retorno_titulo_web {

using T = TRetornoTituloWeb;
using O = vero::boleto::TVidoZizaveTituloRet;

// Entries without a source member fall into three groups, all handled in Processar: text lists
// kept by address, the two nested payers, and the PIX and bank values that are copied only under a
// condition.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CodBarras, &O::CodBarras>("CodBarras"),
    Campo<&T::LinhaDig, &O::LinhaDig>("LinhaDig"),
    Campo<&T::URL, &O::URL>("URL"),
    Campo<&T::Instrucao1, &O::Instrucao1>("Instrucao1"),
    Campo<&T::Instrucao2, &O::Instrucao2>("Instrucao2"),
    Campo<&T::Instrucao3, &O::Instrucao3>("Instrucao3"),
    Campo<&T::Parcela, &O::Parcela>("Parcela"),
    Campo<&T::PercentualMulta, &O::PercentualMulta>("PercentualMulta"),
    Campo<&T::MultaValorFixo, &O::MultaValorFixo>("MultaValorFixo"),
    Campo<&T::SeuNumero, &O::SeuNumero>("SeuNumero"),
    Campo<&T::TipoDiasProtesto, &O::TipoDiasProtesto>("TipoDiasProtesto"),
    Campo<&T::Vencimento, &O::Vencimento>("Vencimento", cTipoTDate),
    Campo<&T::DataRegistro, &O::DataRegistro>("DataRegistro", cTipoTDate),
    Campo<&T::DataDocumento, &O::DataDocumento>("DataDocumento", cTipoTDate),
    Campo<&T::NumeroDocumento, &O::NumeroDocumento>("NumeroDocumento"),
    Campo<&T::EspecieDoc, &O::EspecieDoc>("EspecieDoc"),
    Campo<&T::Aceite, &O::Aceite>("Aceite"),
    Campo<&T::DataProcessamento, &O::DataProcessamento>("DataProcessamento", cTipoTDate),
    Campo<&T::NossoNumero, &O::NossoNumero>("NossoNumero"),
    Campo<&T::NossoNumeroCorrespondente, &O::NossoNumeroCorrespondente>("NossoNumeroCorrespondente"),
    Campo<&T::UsoBanco, &O::UsoBanco>("UsoBanco"),
    Campo<&T::Carteira, &O::Carteira>("Carteira"),
    Campo<&T::EspecieMod, &O::EspecieMod>("EspecieMod"),
    Campo<&T::ValorDocumento, &O::ValorDocumento>("ValorDocumento"),
    SoPublicado<&T::Mensagem, O>("Mensagem"),
    SoPublicado<&T::Informativo, O>("Informativo"),
    SoPublicado<&T::Instrucoes, O>("Instrucoes"),
    SoPublicado<&T::Sacado, O>("Sacado"),
    SoPublicado<&T::SacadoAvalista, O>("SacadoAvalista"),
    Campo<&T::DataCredito, &O::DataCredito>("DataCredito", cTipoTDate),
    Campo<&T::DataAbatimento, &O::DataAbatimento>("DataAbatimento", cTipoTDate),
    Campo<&T::DataDesconto, &O::DataDesconto>("DataDesconto", cTipoTDate),
    Campo<&T::DataDesconto2, &O::DataDesconto2>("DataDesconto2", cTipoTDate),
    Campo<&T::DataMoraJuros, &O::DataMoraJuros>("DataMoraJuros", cTipoTDate),
    Campo<&T::DataMulta, &O::DataMulta>("DataMulta", cTipoTDate),
    Campo<&T::DataProtesto, &O::DataProtesto>("DataProtesto", cTipoTDate),
    Campo<&T::DiasDeProtesto, &O::DiasDeProtesto>("DiasDeProtesto"),
    Campo<&T::DataBaixa, &O::DataBaixa>("DataBaixa", cTipoTDate),
    Campo<&T::HoraBaixa, &O::HoraBaixa>("HoraBaixa"),
    Campo<&T::DataMovimento, &O::DataMovimento>("DataMovimento", cTipoTDate),
    Campo<&T::DataLimitePagto, &O::DataLimitePagto>("DataLimitePagto", cTipoTDate),
    Campo<&T::ValorDespesaCobranca, &O::ValorDespesaCobranca>("ValorDespesaCobranca"),
    Campo<&T::ValorAbatimento, &O::ValorAbatimento>("ValorAbatimento"),
    Campo<&T::ValorDesconto, &O::ValorDesconto>("ValorDesconto"),
    Campo<&T::ValorDesconto2, &O::ValorDesconto2>("ValorDesconto2"),
    Campo<&T::ValorMoraJuros, &O::ValorMoraJuros>("ValorMoraJuros"),
    Campo<&T::ValorIOF, &O::ValorIOF>("ValorIOF"),
    Campo<&T::ValorOutrasDespesas, &O::ValorOutrasDespesas>("ValorOutrasDespesas"),
    Campo<&T::ValorOutrosCreditos, &O::ValorOutrosCreditos>("ValorOutrosCreditos"),
    Campo<&T::ValorRecebido, &O::ValorRecebido>("ValorRecebido"),
    Campo<&T::CodigoMora, &O::CodigoMora>("CodigoMora"),
    Campo<&T::CarteiraEnvio, &O::CarteiraEnvio>("CarteiraEnvio"),
    Campo<&T::CodigoNegativacao, &O::CodigoNegativacao>("CodigoNegativacao"),
    Campo<&T::CodigoDesconto, &O::CodigoDesconto>("CodigoDesconto"),
    Campo<&T::CodigoMoraJuros, &O::CodigoMoraJuros>("CodigoMoraJuros"),
    Campo<&T::CodigoMulta, &O::CodigoMulta>("CodigoMulta"),
    Campo<&T::ValorPago, &O::ValorPago>("ValorPago"),
    Campo<&T::CaracTitulo, &O::CaracTitulo>("CaracTitulo"),
    Campo<&T::TipoPagamento, &O::TipoPagamento>("TipoPagamento"),
    Campo<&T::QtdePagamentoParcial, &O::QtdePagamentoParcial>("QtdePagamentoParcial"),
    Campo<&T::QtdeParcelas, &O::QtdeParcelas>("QtdeParcelas"),
    Campo<&T::ValorMinPagamento, &O::ValorMinPagamento>("ValorMinPagamento"),
    Campo<&T::ValorMaxPagamento, &O::ValorMaxPagamento>("ValorMaxPagamento"),
    Campo<&T::PercentualMinPagamento, &O::PercentualMinPagamento>("PercentualMinPagamento"),
    Campo<&T::PercentualMaxPagamento, &O::PercentualMaxPagamento>("PercentualMaxPagamento"),
    SoPublicado<&T::emv, O>("emv"),
    SoPublicado<&T::url_Pix, O>("url_Pix"),
    SoPublicado<&T::Tx_ID, O>("Tx_ID"),
    Campo<&T::CodigoCanalTituloCobranca, &O::CodigoCanalTituloCobranca>("CodigoCanalTituloCobranca"),
    Campo<&T::EstadoTituloCobranca, &O::EstadoTituloCobranca>("EstadoTituloCobranca"),
    Campo<&T::CodigoEstadoTituloCobranca, &O::CodigoEstadoTituloCobranca>("CodigoEstadoTituloCobranca"),
    SoPublicado<&T::LiquidadoBanco, O>("LiquidadoBanco"),
};

}  // namespace campos_retorno_titulo_web

// Copies the table fields first, then handles what the table only publishes. The source must
// outlive the use of this answer, because part of it is kept by address.
void TRetornoTituloWeb::Processar(const vero::boleto::TVidoZizaveTituloRet& t) {
  PreencherCampos(*this, campos_retorno_titulo_web::kCampos, t);
  // Stores addresses, not copies, for the three text lists. Destroying t, or moving it elsewhere,
  // would leave these pointers without their lists, and a later change to a list is seen through
  // them.
  fMensagem = &t.Mensagem;
  fInformativo = &t.Informativo;
  fInstrucoes = &t.Instrucoes;
  // The payers are members, not list items, so both are processed even when the return holds no
  // data for them.
  Sacado.Processar(t.Sacado);
  SacadoAvalista.Processar(t.SacadoAvalista);
  // The PIX code decides for the group: when it is empty, url_Pix and Tx_ID are left as they were
  // too, even if the source has values for them.
  if (!t.emv.empty()) {
    emv = t.emv;
    url_Pix = t.url_Pix;
    Tx_ID = t.Tx_ID;
  }
  // Zero or less counts as no bank and leaves the field unchanged.
  if (t.LiquidadoBanco > 0) LiquidadoBanco = t.LiquidadoBanco;
}

const TRttiClass& TRetornoTituloWeb::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_titulo_web::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// The id goes into this section's name and the nested title's, and is kept in fId for the
// rejections that Processar creates.
TRetornoRegistroWeb::TRetornoRegistroWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("REGISTRO" + Numerado(id), tipo, codificacao), TituloRetorno(id, tipo, codificacao), fId(id) {}

namespace campos_retorno_registro_web {

using T = TRetornoRegistroWeb;
using O = vero::boleto::TVidoZizaveRetornoWS;

// Only members lying directly in the return can be bound here. Values nested in Header or DadosRet
// have no source entry, so a new one needs an assignment in Processar as well.
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CodRetorno, &O::CodRetorno>("CodRetorno"),
    Campo<&T::OriRetorno, &O::OriRetorno>("OriRetorno"),
    Campo<&T::MsgRetorno, &O::MsgRetorno>("MsgRetorno"),
    Campo<&T::HTTPResultCode, &O::HTTPResultCode>("HTTPResultCode"),
    Campo<&T::JSON, &O::JSON>("JSON"),
    SoPublicado<&T::Excecao, O>("Excecao"),
    Campo<&T::IndicadorContinuidade, &O::IndicadorContinuidade>("IndicadorContinuidade"),
    Campo<&T::ProximoIndice, &O::ProximoIndice>("ProximoIndice"),
    SoPublicado<&T::Header_Versao, O>("Header_Versao"),
    SoPublicado<&T::Header_Autenticacao, O>("Header_Autenticacao"),
    SoPublicado<&T::Header_Usuario_Servico, O>("Header_Usuario_Servico"),
    SoPublicado<&T::Header_Usuario, O>("Header_Usuario"),
    SoPublicado<&T::Header_Operacao, O>("Header_Operacao"),
    SoPublicado<&T::Header_Indice, O>("Header_Indice"),
    SoPublicado<&T::Header_Sistema_Origem, O>("Header_Sistema_Origem"),
    SoPublicado<&T::Header_Agencia, O>("Header_Agencia"),
    SoPublicado<&T::Header_ContaCorrente, O>("Header_ContaCorrente"),
    SoPublicado<&T::Header_Id_Origem, O>("Header_Id_Origem"),
    SoPublicado<&T::Header_Data_Hora, O>("Header_Data_Hora", cTipoTDateTime),
    SoPublicado<&T::Header_Id_Processo, O>("Header_Id_Processo"),
    SoPublicado<&T::Header_CNPJCPF_Beneficiario, O>("Header_CNPJCPF_Beneficiario"),
    SoPublicado<&T::ControleOriRetorno, O>("ControleOriRetorno"),
    SoPublicado<&T::ControleCodRetorno, O>("ControleCodRetorno"),
    SoPublicado<&T::ControleNSU, O>("ControleNSU"),
    SoPublicado<&T::ControleRetorno, O>("ControleRetorno"),
    SoPublicado<&T::ControleData, O>("ControleData", cTipoTDateTime),
    SoPublicado<&T::ControleHora, O>("ControleHora"),
    SoPublicado<&T::IDCodBarras, O>("IDCodBarras"),
    SoPublicado<&T::IDLinhaDig, O>("IDLinhaDig"),
    SoPublicado<&T::IDNossoNum, O>("IDNossoNum"),
    SoPublicado<&T::IDURL, O>("IDURL"),
    SoPublicado<&T::Rejeicoes, O>("Rejeicoes"),
    SoPublicado<&T::TituloRetorno, O>("TituloRetorno"),
};

}  // namespace campos_retorno_registro_web

// Flattens the return's nested records into one section with Header_, Controle and ID prefixes,
// then builds the rejections and the title. The return must stay alive as long as the answer is
// used, since TituloRetorno keeps pointers into it.
void TRetornoRegistroWeb::Processar(const vero::boleto::TVidoZizaveRetornoWS& r) {
  PreencherCampos(*this, campos_retorno_registro_web::kCampos, r);
  Excecao = r.DadosRet.Excecao;
  const vero::boleto::TVidoZizaveHeader& h = r.Header;
  Header_Versao = h.Versao;
  Header_Autenticacao = h.Autenticacao;
  Header_Usuario_Servico = h.Usuario_Servico;
  Header_Usuario = h.Usuario;
  // Published as text, not as the enum's number, unlike the bank's IndiceVozu.
  Header_Operacao = vero::boleto::OperacaoToStr(h.Operacao);
  Header_Indice = h.Indice;
  Header_Sistema_Origem = h.Sistema_Origem;
  // Agencia and ContaCorrente are methods of the header, while its other values read here are data
  // members.
  Header_Agencia = h.Agencia();
  Header_ContaCorrente = h.ContaCorrente();
  Header_Id_Origem = h.Id_Origem;
  Header_Data_Hora = h.Data_Hora;
  Header_Id_Processo = h.Id_Processo;
  Header_CNPJCPF_Beneficiario = h.CNPJCPF_Beneficiario;
  const auto& controle = r.DadosRet.ControleNegocial;
  ControleOriRetorno = controle.OriRetorno;
  ControleCodRetorno = controle.CodRetorno;
  ControleNSU = controle.NSU;
  ControleRetorno = controle.Retorno;
  // Time and date come from the receipt, Comprovante, although they are published with the
  // Controle prefix; the four fields above come from ControleNegocial.
  ControleHora = r.DadosRet.Comprovante.Hora;
  ControleData = r.DadosRet.Comprovante.Data;
  IDCodBarras = r.DadosRet.IDBoleto.CodBarras;
  IDLinhaDig = r.DadosRet.IDBoleto.LinhaDig;
  IDNossoNum = r.DadosRet.IDBoleto.NossoNum;
  IDURL = r.DadosRet.IDBoleto.URL;
  // Drops rejections from an earlier call, so the list matches this return alone; a return without
  // rejections leaves it empty.
  Rejeicoes.Clear();
  for (int i = 0; i < r.ListaRejeicao.Count(); ++i) {
    // Rejections count from one here, unlike those of a title: the first one of record 3 is
    // "REJEICAO3-1".
    auto rej = std::make_unique<TRetornoRejeicoesWeb>(fId, i + 1, Tipo(), Codificacao());
    rej->Processar(*r.ListaRejeicao[i]);
    Rejeicoes.Add(std::move(rej));
  }
  // Passes a reference into r itself, not a temporary, which keeps the addresses stored by
  // TituloRetorno valid while r lives.
  TituloRetorno.Processar(r.DadosRet.TituloRet);
}

const TRttiClass& TRetornoRegistroWeb::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_retorno_registro_web::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// The section name comes from the caller, unlike in the other classes here, which fix their own.
TRetornoGerarToken::TRetornoGerarToken(const std::string& secao, TVozuLibRespostaTipo tipo,
                                       TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase(secao, tipo, codificacao) {}

// Takes two loose values instead of a source object, so there is no field table; each call
// replaces both.
void TRetornoGerarToken::Processar(const std::string& token, TDateTime validade) {
  Token = token;
  ValidadeToken = validade;
}

const TRttiClass& TRetornoGerarToken::StaticClassInfo() {
  using T = TRetornoGerarToken;
  // ValidadeToken uses the date-and-time macro so that the hour of expiry is published along with
  // the day.
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(Token), VERO_DH(ValidadeToken)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

#undef VERO_P
#undef VERO_D
#undef VERO_DH

}  // namespace vero::monitor::boleto
