/*
 * Holds the answers that BOLETO commands send back as text. A caller builds a record with an
 * answer type and an encoding, calls Processar with the component's object, and then asks for the
 * text, so Processar has to come first: a record without it still carries the starting values of
 * its fields. The records form two trees. TRetornoBoleto holds assignor, bank, account and titles
 * with their rejections, while TRetornoRegistroWeb holds rejections and a returned title with its
 * payer and guarantor. Section names carry the counters passed to the constructors, which keeps
 * repeated records apart in one text.
 */
#pragma once
// The answer records of the BOLETO commands: the processed return file
// (assignor, bank, account, one record per title with its rejections), the
// bank web service's answers (one record per answer with its rejections and
// returned title) and the access token.

#include <cstdint>
#include <string>
#include <vector>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::boleto {
// References and parameters are the sole use of these types here, so declaring them is enough. A
// source file that calls into them has to include the component's own headers.
class TVidoZizave;
class TVozuTitulo;
class TVidoZizaveRetornoWS;
class TVidoZizaveTituloRet;
class TVidoZizaveRejeicao;
class TVidoZizaveSacadoRet;
class TVidoZizaveSacadoAvalistaRet;
}  // namespace vero::boleto

namespace vero::monitor::boleto {

using vero::rtl::Currency;
using vero::rtl::TDateTime;

// Section "CEDENTE".
class TRetornoDadosCedente : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoDadosCedente(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // Takes the component as const, unlike TRetornoBoleto::Processar, because assignor data can be
  // read without handing out a title that may change.
  void Processar(const vero::boleto::TVidoZizave& boleto);

  // Codes are held as text, digits included, so leading zeros such as those in 00123 are not lost
  // on the way to the client.
  std::string Nome, CNPJCPF, CodigoCedente, Modalidade, CodTransmissao, Convenio;
};

// Section "BANCO".
class TRetornoDadosBanco : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoDadosBanco(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::boleto::TVidoZizave& boleto);

  // Integers have no empty state: a 0 in the answer can mean either a real zero or a value that
  // was not filled.
  int32_t Numero = 0, IndiceVozu = 0, NumeroCorrespondente = 0, VersaoArquivo = 0, VersaoLote = 0, NumeroArquivo = 0;
  std::string NomeArqRetorno, DensidadeGravacao, CIP, KeySoftwareHouse;
  // Starts at 0, which in this header is the starting value of each date field and so marks one
  // that was not filled.
  TDateTime DataArquivo = 0;
};

// Section "CONTA".
class TRetornoDadosConta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoDadosConta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::boleto::TVidoZizave& boleto);

  // The check digits have fields of their own beside the numbers. They are text, so a digit given
  // as a letter fits too.
  std::string Conta, DigitoConta, Agencia, DigitoAgencia, DigitoVerificadorAgenciaConta;
};

// Section "MotivoRejeicao<title>-<reason>", the title counted from 1 and
// the reason from 0.
class TRetornoRejeicoesTitulo : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoRejeicoesTitulo(int titulo, int motivo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  // This record has no Processar, so whoever builds it assigns both texts. For the first reason of
  // the second title, the section is MotivoRejeicao2-0.
  std::string MotivoRejeicao, MotivoRejeicaoComando;
};

// Section "TITULO<n>", n counted from 1.
class TRetornoDadosTitulo : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoDadosTitulo(int titulo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // The title is taken as non-const, and that is why the whole chain from
  // TRetornoBoleto::Processar downwards needs a component it may modify.
  void Processar(vero::boleto::TVozuTitulo& titulo);

  std::string Sacado_Nome, Sacado_CNPJCPF;
  TDateTime Vencimento = 0, DataDocumento = 0, DataRegistro = 0;
  std::string NumeroDocumento;
  TDateTime DataProcessamento = 0;
  std::string NossoNumero, NossoNumeroCorrespondente, Carteira;
  TDateTime DataOcorrencia = 0, DataCredito = 0, DataBaixa = 0, DataMovimento = 0, DataMoraJuros = 0;
  Currency ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
      ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido, ValorPago;
  std::string SeuNumero, CodTipoOcorrencia, DescricaoTipoOcorrencia;
  // Each entry needs the title's number as well as its own reason number, since both are part of
  // its section name.
  TObjectList<TRetornoRejeicoesTitulo> Rejeicoes;
  std::string EstadoTituloCobranca, HoraBaixa;
  int32_t LiquidadoBanco = 0;
  std::string EMV, TxID, URL;

 private:
  // Title number counted from 1. It is kept after construction because the rejection records take
  // it as their first argument.
  int fTitulo;
};

// Section "Retorno": the return file the component read.
class TRetornoBoleto : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoBoleto(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // Non-const because the title records below it ask for a mutable title; the three single records
  // get by with a const component.
  void Processar(vero::boleto::TVidoZizave& boleto);

  // Held by value, like the bank and the account, so the three sections exist as soon as the
  // record does and live exactly as long.
  TRetornoDadosCedente Cedente;
  TRetornoDadosBanco Banco;
  TRetornoDadosConta Conta;
  // A list, because the number of titles is known only once the return file has been read. The
  // first title goes to section TITULO1.
  TObjectList<TRetornoDadosTitulo> Titulo;
};

// Section "REJEICAO<answer>-<n>", n counted from 1.
class TRetornoRejeicoesWeb : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoRejeicoesWeb(int id, int rejeicao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::boleto::TVidoZizaveRejeicao& rejeicao);

  std::string Campo, Mensagem, Valor, Codigo, Ocorrencia, Versao;
};

// Section "Sacado<answer>".
class TSacadoWeb : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TSacadoWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::boleto::TVidoZizaveSacadoRet& sacado);

  // The enum starts at a real member, so a payer that was not filled reports pFisica; an empty
  // name is the better sign of a missing payer.
  vero::boleto::TVozuPessoa Pessoa = vero::boleto::TVozuPessoa::pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
};

// Section "SacadoAvalista<answer>".
class TSacadoAvalistaWeb : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TSacadoAvalistaWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::boleto::TVidoZizaveSacadoAvalistaRet& avalista);

  vero::boleto::TVozuPessoa Pessoa = vero::boleto::TVozuPessoa::pFisica;
  std::string NomeAvalista, CNPJCPF;
};

// Section "TITULORETORNO<answer>".
class TRetornoTituloWeb : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoTituloWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // The record keeps pointers to the message lists of titulo, not copies. The web answer therefore
  // has to stay alive until the text of this record has been written.
  void Processar(const vero::boleto::TVidoZizaveTituloRet& titulo);

  std::string CodBarras, LinhaDig, URL, Instrucao1, Instrucao2, Instrucao3;
  int32_t Parcela = 0;
  double PercentualMulta = 0;
  bool MultaValorFixo = false;
  std::string SeuNumero;
  vero::boleto::TVozuTipoDiasIntrucao TipoDiasProtesto = vero::boleto::TVozuTipoDiasIntrucao::diCorridos;
  TDateTime Vencimento = 0, DataRegistro = 0, DataDocumento = 0;
  std::string NumeroDocumento, EspecieDoc;
  vero::boleto::TVozuAceiteTitulo Aceite = vero::boleto::TVozuAceiteTitulo::atNao;
  TDateTime DataProcessamento = 0;
  std::string NossoNumero, NossoNumeroCorrespondente, UsoBanco, Carteira, EspecieMod;
  Currency ValorDocumento;
  // The web answer's own lists (the record does not own them), written as
  // their lines joined by "|": the writers take no arrays of texts.
  std::string Mensagem() const { return Juntar(*fMensagem); }
  // Two lines "A" and "B" come out as "A|B".
  std::string Informativo() const { return Juntar(*fInformativo); }
  std::string Instrucoes() const { return Juntar(*fInstrucoes); }
  // Payer and guarantor are members, not pointers, so both are present even when the bank returned
  // neither.
  TSacadoWeb Sacado;
  TSacadoAvalistaWeb SacadoAvalista;
  TDateTime DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataDesconto2 = 0, DataMoraJuros = 0,
            DataMulta = 0, DataProtesto = 0;
  int32_t DiasDeProtesto = 0;
  TDateTime DataBaixa = 0;
  std::string HoraBaixa;
  TDateTime DataMovimento = 0, DataLimitePagto = 0;
  Currency ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorDesconto2, ValorMoraJuros, ValorIOF,
      ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
  std::string CodigoMora;
  vero::boleto::TVozuCarteiraEnvio CarteiraEnvio = vero::boleto::TVozuCarteiraEnvio::tceCedente;
  vero::boleto::TVozuCodigoNegativacao CodigoNegativacao = vero::boleto::TVozuCodigoNegativacao::cnNenhum;
  vero::boleto::TVozuCodigoDesconto CodigoDesconto = vero::boleto::TVozuCodigoDesconto::cdSemDesconto;
  vero::boleto::TVozuCodigoJuros CodigoMoraJuros = vero::boleto::TVozuCodigoJuros::cjIsento;
  vero::boleto::TVozuCodigoMulta CodigoMulta = vero::boleto::TVozuCodigoMulta::cmValorFixo;
  Currency ValorPago;
  vero::boleto::TVozuCaracTitulo CaracTitulo = vero::boleto::TVozuCaracTitulo::tcSimples;
  vero::boleto::TTipo_Pagamento TipoPagamento = vero::boleto::TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
  int32_t QtdePagamentoParcial = 0, QtdeParcelas = 0;
  Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;
  std::string emv, url_Pix, Tx_ID, CodigoCanalTituloCobranca, EstadoTituloCobranca, CodigoEstadoTituloCobranca;
  int32_t LiquidadoBanco = 0;

 private:
  // Takes a reference and so has no null case, which is why the three pointers below start at a
  // real list.
  static std::string Juntar(const std::vector<std::string>& linhas);
  // One empty list shared by the records. It lets the three getters dereference their pointers
  // before Processar has run.
  static const std::vector<std::string> kVazia;
  // Not owned: copying the record copies the pointer, so both copies read the same lines and
  // depend on the same web answer.
  const std::vector<std::string>* fMensagem = &kVazia;
  const std::vector<std::string>* fInformativo = &kVazia;
  const std::vector<std::string>* fInstrucoes = &kVazia;
};

// Section "REGISTRO<id>": one web answer, id counted from 1.
class TRetornoRegistroWeb : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoRegistroWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // Takes the web answer as const and must run before the text is written; TMetodoEnviarBoleto
  // skips it for a title that has no answer, which leaves the starting values.
  void Processar(const vero::boleto::TVidoZizaveRetornoWS& retorno);

  std::string CodRetorno, OriRetorno, MsgRetorno;
  int32_t HTTPResultCode = 0;
  std::string JSON, Excecao;
  bool IndicadorContinuidade = false;
  int32_t ProximoIndice = 0;
  std::string Header_Versao, Header_Autenticacao, Header_Usuario_Servico, Header_Usuario, Header_Operacao;
  int32_t Header_Indice = 0;
  std::string Header_Sistema_Origem, Header_Agencia, Header_ContaCorrente, Header_Id_Origem;
  TDateTime Header_Data_Hora = 0;
  std::string Header_Id_Processo, Header_CNPJCPF_Beneficiario, ControleOriRetorno, ControleCodRetorno, ControleNSU,
      ControleRetorno;
  TDateTime ControleData = 0;
  std::string ControleHora, IDCodBarras, IDLinhaDig, IDNossoNum, IDURL;
  // Named by answer and position: the second rejection of the third answer goes to section
  // REJEICAO3-2.
  TObjectList<TRetornoRejeicoesWeb> Rejeicoes;
  // Held by value, so a title record is there even when the answer brought none.
  TRetornoTituloWeb TituloRetorno;

 private:
  // The answer's number, counted from 1, which the rejection records also need for their section
  // names.
  int fId;
};

// The access token a bank's web service gave, in the section given.
class TRetornoGerarToken : public TVozuLibRespostaBase {
 public:
  // The section is the caller's choice here, while the other records build theirs from fixed names
  // and counters. TMetodoGerarToken passes "Retorno".
  VERO_PUBLISHED_PROPERTIES
  TRetornoGerarToken(const std::string& secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // Token and expiry come as two plain values, since GerarToken of the component hands them back
  // as output arguments and not as an object.
  void Processar(const std::string& token, TDateTime validade);

  std::string Token;
  TDateTime ValidadeToken = 0;
};

}  // namespace vero::monitor::boleto
