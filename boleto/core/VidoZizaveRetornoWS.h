#pragma once
// The holders of the bank web services' answers: one answer with its
// header, returned data and rejections, and the owning list of answers the
// component keeps. The web-service clients fill them; titles and answer
// records read them.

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

struct TVidoZizaveSacadoRet {
  TVozuPessoa Pessoa = TVozuPessoa::pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
};

struct TVidoZizaveSacadoAvalistaRet {
  TVozuPessoa Pessoa = TVozuPessoa::pFisica;
  std::string NomeAvalista, CNPJCPF;
};

// The returned title of a web answer.
class TVidoZizaveTituloRet {
 public:
  std::string CodBarras, LinhaDig, URL, Instrucao1, Instrucao2, Instrucao3;
  int32_t Parcela = 0;
  double PercentualMulta = 0;
  bool MultaValorFixo = false;
  std::string SeuNumero;
  TVozuTipoDiasIntrucao TipoDiasProtesto = TVozuTipoDiasIntrucao::diCorridos;
  TDateTime Vencimento = 0, DataRegistro = 0, DataDocumento = 0;
  std::string NumeroDocumento, EspecieDoc;
  TVozuAceiteTitulo Aceite = TVozuAceiteTitulo::atNao;
  TDateTime DataProcessamento = 0;
  std::string NossoNumero, NossoNumeroCorrespondente, UsoBanco, Carteira, EspecieMod;
  Currency ValorDocumento;
  std::vector<std::string> Mensagem, Informativo, Instrucoes;
  TVidoZizaveSacadoRet Sacado;
  TVidoZizaveSacadoAvalistaRet SacadoAvalista;
  TDateTime DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataDesconto2 = 0, DataMoraJuros = 0,
            DataMulta = 0, DataProtesto = 0;
  int32_t DiasDeProtesto = 0;
  TDateTime DataBaixa = 0;
  std::string HoraBaixa;
  TDateTime DataMovimento = 0, DataLimitePagto = 0;
  Currency ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorDesconto2, ValorMoraJuros, ValorIOF,
      ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
  std::string CodigoMora;
  TVozuCarteiraEnvio CarteiraEnvio = TVozuCarteiraEnvio::tceCedente;
  TVozuCodigoNegativacao CodigoNegativacao = TVozuCodigoNegativacao::cnNenhum;
  TVozuCodigoDesconto CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
  TVozuCodigoJuros CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  TVozuCodigoMulta CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  Currency ValorPago;
  TVozuCaracTitulo CaracTitulo = TVozuCaracTitulo::tcSimples;
  TTipo_Pagamento TipoPagamento = TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
  int32_t QtdePagamentoParcial = 0, QtdeParcelas = 0;
  Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;
  std::string CodigoCanalTituloCobranca, EstadoTituloCobranca, CodigoEstadoTituloCobranca;
  // The settling bank's number.
  int32_t LiquidadoBanco = 0;
  // The PIX charge of the title: EMV payload, location and transaction id.
  std::string EMV, UrlPix, TxId;
};

// The returned data of a web answer.
class TVidoZizaveDadosRet {
 public:
  struct Controle {
    std::string Origem, Retorno, NSU, CodigoRetorno;
  };
  struct Comprovante {
    std::string Hora;
    TDateTime Data = 0;
  };
  struct IDBoleto {
    std::string CodBarras, LinhaDig, NossoNum, URL;
  };
  Controle ControleNegocial;
  Comprovante ComprovanteProcessamento;
  std::string Excecao;
  IDBoleto IDBoleto;
  TVidoZizaveTituloRet TituloRet;
};

struct TVidoZizaveRejeicaoWS {
  std::string Campo, Mensagem, Valor, Codigo, Versao, Ocorrencia;
};

struct TVidoZizaveHeaderWS {
  std::string Versao, Autenticacao, Usuario_Servico, Usuario, Operacao;
  int32_t Indice = 0;
  std::string Sistema_Origem, Agencia, Conta_Corrente, Id_Origem;
  TDateTime Data_Hora = 0;
  std::string Id_Processo, CNPJCPF_Beneficiario;
};

// One web-service answer.
class TVidoZizaveRetornoWS {
 public:
  std::string CodRetorno, OriRetorno, MsgRetorno;
  int32_t HTTPResultCode = 0;
  std::string JSON;
  bool IndicadorContinuidade = false;
  int32_t ProximoIndice = 0;
  TVidoZizaveHeaderWS Header;
  TVidoZizaveDadosRet DadosRet;

  int CountRejeicoes() const { return static_cast<int>(fRejeicoes.size()); }
  TVidoZizaveRejeicaoWS& CriarRejeicaoLista();
  // The rejection at the index; EVidoZizave outside the list.
  TVidoZizaveRejeicaoWS& Rejeicao(int index) const;

 private:
  std::vector<std::unique_ptr<TVidoZizaveRejeicaoWS>> fRejeicoes;
};

// Owns its answers.
class TListaVidoZizaveRetornoWS {
 public:
  int Add(std::unique_ptr<TVidoZizaveRetornoWS> answer);
  int Count() const { return static_cast<int>(fItens.size()); }
  // The answer at the index; EVidoZizave outside the list.
  TVidoZizaveRetornoWS* Objects(int index) const;
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TVidoZizaveRetornoWS>> fItens;
};

}  // namespace vero::boleto
