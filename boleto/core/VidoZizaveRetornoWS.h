/*
 * Holds a bank's answer as a tree of plain records with TVidoZizaveRetornoWS at its root. Nested
 * records are held by value and live as long as the answer, while rejections sit in a list that
 * owns them through unique_ptr. That list makes an answer impossible to copy with =, so Assign is
 * the way to duplicate one. Assign runs down the tree and applies the rules of each part, some of
 * which keep values of the receiver.
 */
#pragma once
// The bank web services' answers: one answer with its header, returned data
// (business control, receipt, boleto identification, title with payer and
// guarantor) and rejections, and the owning list of answers the component
// keeps. The answer readers fill them; titles and answer records read them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto {

using vero::rtl::Currency;
using vero::rtl::TDateTime;

class TVidoZizaveSacadoRet {
 public:
  virtual ~TVidoZizaveSacadoRet() = default;
  // A plain member copy: empty source fields overwrite the receiver's too.
  virtual void Assign(const TVidoZizaveSacadoRet& source) { *this = source; }
  // An unfilled payer reads as a natural person, not as pNenhum.
  TVozuPessoa Pessoa = TVozuPessoa::pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
};

class TVidoZizaveSacadoAvalistaRet {
 public:
  virtual ~TVidoZizaveSacadoAvalistaRet() = default;
  virtual void Assign(const TVidoZizaveSacadoAvalistaRet& source) { *this = source; }
  // Starts as a natural person too, so the kind alone does not tell whether a guarantor was
  // returned; the name and document start empty.
  TVozuPessoa Pessoa = TVozuPessoa::pFisica;
  std::string NomeAvalista, CNPJCPF;
};

// The title as the bank reports it.
class TVidoZizaveTituloRet {
 public:
  virtual ~TVidoZizaveTituloRet() = default;
  // Every field but ValorTarifa, ValorAbatimentoTitulo,
  // CodigoOcorrenciaCartorio and EsquemaCobranca, which stay the receiver's.
  virtual void Assign(const TVidoZizaveTituloRet& source);

  std::string CodBarras, LinhaDig, URL, Instrucao1, Instrucao2, Instrucao3;
  int32_t Parcela = 0;
  double PercentualMulta = 0;
  bool MultaValorFixo = false;
  std::string SeuNumero;
  TVozuTipoDiasIntrucao TipoDiasProtesto = TVozuTipoDiasIntrucao::diCorridos;
  double ValorTarifa = 0;
  // Dates start at 0, the same value the instruction texts treat as no date.
  TDateTime Vencimento = 0, DataDocumento = 0;
  std::string NumeroDocumento, EspecieDoc;
  TVozuAceiteTitulo Aceite = TVozuAceiteTitulo::atSim;
  TDateTime DataProcessamento = 0;
  std::string NossoNumero, UsoBanco, Carteira, EspecieMod;
  Currency ValorDocumento;
  // Assign replaces these three lists whole, unlike the rejections of an answer, which accumulate.
  std::vector<std::string> Mensagem, Informativo, Instrucoes;
  // Payer and guarantor are members by value, so copying the title copies them as well and the two
  // titles share nothing.
  TVidoZizaveSacadoRet Sacado;
  TVidoZizaveSacadoAvalistaRet SacadoAvalista;
  TDateTime DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataDesconto2 = 0, DataDesconto3 = 0,
            DataMoraJuros = 0, DataMulta = 0, DataProtesto = 0;
  int32_t DiasDeProtesto = 0;
  TDateTime DataBaixa = 0;
  std::string HoraBaixa;
  TDateTime DataLimitePagto = 0;
  Currency ValorDespesaCobranca, ValorAbatimento, ValorAbatimentoTitulo, ValorDesconto, ValorDesconto2,
      ValorDesconto3, ValorMoraJuros, ValorMulta, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
  std::string CodigoMora;
  TVozuCarteiraEnvio CarteiraEnvio = TVozuCarteiraEnvio::tceCedente;
  TVozuCodigoNegativacao CodigoNegativacao = TVozuCodigoNegativacao::cnNenhum;
  TVozuCodigoDesconto CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
  // The default is interest per day, not cjIsento. A title nobody filled therefore does not read
  // as exempt; look at the amount as well as the code.
  TVozuCodigoJuros CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
  // As with interest, the starting value is a fixed fine and not cmIsento.
  TVozuCodigoMulta CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  Currency ValorPago;
  TVozuCaracTitulo CaracTitulo = TVozuCaracTitulo::tcSimples;
  TTipo_Pagamento TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
  int32_t QtdePagamentoParcial = 0, QtdeParcelas = 0;
  Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;
  int32_t VariacaoCarteira = 0;
  std::string CodigoCliente;
  TDateTime DataRegistro = 0;
  double ValorAtual = 0;
  std::string Contrato, CodigoEstadoTituloCobranca, EstadoTituloCobranca;
  TDateTime DataMovimento = 0;
  // The PIX charge of the title: EMV payload, location and transaction id.
  std::string emv, url_Pix, Tx_ID;
  std::string CodigoOcorrenciaCartorio, CodigoCanalTituloCobranca, NossoNumeroCorrespondente;
  bool EsquemaCobranca = false;
  // The settling bank's number (0: none).
  int32_t LiquidadoBanco = 0;
};

class TVidoZizaveControleNegocial {
 public:
  virtual ~TVidoZizaveControleNegocial() = default;
  virtual void Assign(const TVidoZizaveControleNegocial& source) { *this = source; }
  // The answer itself has an OriRetorno and a CodRetorno too. They are separate fields, and
  // nothing here keeps the two pairs equal.
  std::string OriRetorno, CodRetorno, NSU, Retorno;
};

class TVidoZizaveComprovante {
 public:
  virtual ~TVidoZizaveComprovante() = default;
  virtual void Assign(const TVidoZizaveComprovante& source) { *this = source; }
  std::string Hora;
  // The date and the time of the receipt are apart: Data is a TDateTime, Hora is text.
  TDateTime Data = 0;
};

class TVidoZizaveIDBoleto {
 public:
  virtual ~TVidoZizaveIDBoleto() = default;
  virtual void Assign(const TVidoZizaveIDBoleto& source) { *this = source; }
  // Bar code, typed line and URL also exist in TVidoZizaveTituloRet. Filling one record does not
  // fill the other.
  std::string CodBarras, LinhaDig, NossoNum, URL, Identificador, URLPDF;
};

// The returned data of a web answer.
class TVidoZizaveDadosRet {
 public:
  virtual ~TVidoZizaveDadosRet() = default;
  // Calls the Assign of each part instead of copying the whole object, which is how the title's
  // kept fields survive.
  virtual void Assign(const TVidoZizaveDadosRet& source);
  TVidoZizaveControleNegocial ControleNegocial;
  TVidoZizaveComprovante Comprovante;
  std::string Excecao;
  TVidoZizaveIDBoleto IDBoleto;
  TVidoZizaveTituloRet TituloRet;
};

class TVidoZizaveRejeicao {
 public:
  virtual ~TVidoZizaveRejeicao() = default;
  virtual void Assign(const TVidoZizaveRejeicao& source) { *this = source; }
  std::string Campo, Mensagem, Valor, Codigo, Versao, Ocorrencia;
};

class TVidoZizaveHeader {
 public:
  virtual ~TVidoZizaveHeader() = default;
  // Agencia and ContaCorrente through their guarded setters.
  virtual void Assign(const TVidoZizaveHeader& source);

  std::string Versao, Autenticacao, Usuario_Servico, Usuario;
  TOperacao Operacao = TOperacao::tpInclui;
  int32_t Indice = 0;
  std::string Sistema_Origem;
  const std::string& Agencia() const { return fAgencia; }
  // An empty value, or the current one, changes nothing.
  void SetAgencia(const std::string& value);
  const std::string& ContaCorrente() const { return fContaCorrente; }
  // Follows the same rule as SetAgencia. Once set, a value can be replaced but not cleared through
  // the setter.
  void SetContaCorrente(const std::string& value);
  std::string Id_Origem;
  TDateTime Data_Hora = 0;
  std::string Id_Processo, CNPJCPF_Beneficiario;

 private:
  // Private so that writes from outside pass through the setters, which refuse empty values.
  std::string fAgencia, fContaCorrente;
};

// Owns its items; an index outside the list raises EVidoZizave.
template <typename T>
class TListaDonaWS {
 public:
  // Takes ownership and returns the position of the new item: 0 for the first one, 1 for the
  // second.
  int Add(std::unique_ptr<T> item) {
    fItens.push_back(std::move(item));
    return Count() - 1;
  }
  int Count() const { return static_cast<int>(fItens.size()); }
  // The pointer is borrowed: it stays valid until the list is cleared or destroyed. A const list
  // still hands out items that can be modified.
  T* Objects(int index) const;
  T* operator[](int index) const { return Objects(index); }
  // Destroys the items, so pointers obtained earlier from Add's caller, Objects or the index
  // operator must no longer be used.
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<T>> fItens;
};

// Not a template, so the message is built in one place for every item type. As it never returns,
// Objects goes on only with a valid index.
[[noreturn]] void IndiceForaDaListaWS(int index);

template <typename T>
T* TListaDonaWS<T>::Objects(int index) const {
  // With three items, 0 to 2 pass while -1 and 3 raise. The negative test has to come before the
  // cast to size_t, which would turn -1 into a huge number.
  if (index < 0 || index >= Count()) IndiceForaDaListaWS(index);
  return fItens[static_cast<size_t>(index)].get();
}

using TVidoZizaveListaRejeicao = TListaDonaWS<TVidoZizaveRejeicao>;

// One web-service answer.
class TVidoZizaveRetornoWS {
 public:
  virtual ~TVidoZizaveRetornoWS() = default;
  // Everything but DadosEnvio; the source's rejections are appended after
  // the receiver's own.
  virtual void Assign(const TVidoZizaveRetornoWS& source);

  TVidoZizaveHeader Header;
  std::string CodRetorno, OriRetorno, MsgRetorno;
  TVidoZizaveDadosRet DadosRet;
  TVidoZizaveListaRejeicao ListaRejeicao;
  int32_t HTTPResultCode = 0;
  std::string JSON;
  std::string DadosEnvio;
  bool IndicadorContinuidade = false;
  int32_t ProximoIndice = 0;

  // The new rejection is already in ListaRejeicao when it is returned, ready for the caller to
  // fill in.
  TVidoZizaveRejeicao* CriarRejeicaoLista();
};

using TListaVidoZizaveRetornoWS = TListaDonaWS<TVidoZizaveRetornoWS>;

}  // namespace vero::boleto
