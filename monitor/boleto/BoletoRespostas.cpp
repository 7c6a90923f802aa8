#include "monitor/boleto/BoletoRespostas.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveRetornoWS.h"
#include "boleto/core/VozuTipoOcorrencia.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::boleto {

using vero::boleto::TVidoZizave;
using vero::boleto::TVozuTitulo;

// One published property under the member's own name.
#define VERO_P(campo) Publicado<&T::campo>(#campo)
#define VERO_D(campo) Publicado<&T::campo>(#campo, cTipoTDate)
#define VERO_DH(campo) Publicado<&T::campo>(#campo, cTipoTDateTime)

namespace {

std::string Numerado(int n) { return vero::rtl::IntToStr(n); }

}  // namespace

TRetornoDadosCedente::TRetornoDadosCedente(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("CEDENTE", tipo, codificacao) {}

void TRetornoDadosCedente::Processar(const TVidoZizave& boleto) {
  const vero::boleto::TVozuCedente& c = *boleto.Cedente();
  Nome = c.Nome;
  CNPJCPF = c.CNPJCPF();
  CodigoCedente = c.CodigoCedente;
  Modalidade = c.Modalidade;
  CodTransmissao = c.CodigoTransmissao;
  Convenio = c.Convenio;
}

const TRttiClass& TRetornoDadosCedente::StaticClassInfo() {
  using T = TRetornoDadosCedente;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(Nome), VERO_P(CNPJCPF), VERO_P(CodigoCedente), VERO_P(Modalidade), VERO_P(CodTransmissao), VERO_P(Convenio),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoDadosBanco::TRetornoDadosBanco(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("BANCO", tipo, codificacao) {}

void TRetornoDadosBanco::Processar(const TVidoZizave& boleto) {
  const vero::boleto::TVozuBanco& b = *boleto.Banco();
  Numero = b.Numero();
  IndiceVozu = static_cast<int32_t>(b.TipoCobranca());
  NumeroCorrespondente = b.NumeroCorrespondente();
  VersaoArquivo = b.LayoutVersaoArquivo();
  VersaoLote = b.LayoutVersaoLote();
  DensidadeGravacao = b.DensidadeGravacao();
  CIP = b.CIP;
  NumeroArquivo = boleto.NumeroArquivo;
  NomeArqRetorno = boleto.NomeArqRetorno;
  KeySoftwareHouse = boleto.KeySoftwareHouse;
  DataArquivo = boleto.DataArquivo;
}

const TRttiClass& TRetornoDadosBanco::StaticClassInfo() {
  using T = TRetornoDadosBanco;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(Numero),          VERO_P(IndiceVozu),        VERO_P(NumeroCorrespondente), VERO_P(VersaoArquivo),
      VERO_P(VersaoLote),      VERO_P(NumeroArquivo),     VERO_P(NomeArqRetorno),       VERO_P(DensidadeGravacao),
      VERO_P(CIP),             VERO_P(KeySoftwareHouse),  VERO_DH(DataArquivo),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoDadosConta::TRetornoDadosConta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("CONTA", tipo, codificacao) {}

void TRetornoDadosConta::Processar(const TVidoZizave& boleto) {
  const vero::boleto::TVozuCedente& c = *boleto.Cedente();
  Conta = c.Conta();
  DigitoConta = c.ContaDigito;
  Agencia = c.Agencia();
  DigitoAgencia = c.AgenciaDigito;
  DigitoVerificadorAgenciaConta = c.DigitoVerificadorAgenciaConta;
}

const TRttiClass& TRetornoDadosConta::StaticClassInfo() {
  using T = TRetornoDadosConta;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(Conta), VERO_P(DigitoConta), VERO_P(Agencia), VERO_P(DigitoAgencia), VERO_P(DigitoVerificadorAgenciaConta),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoRejeicoesTitulo::TRetornoRejeicoesTitulo(int titulo, int motivo, TVozuLibRespostaTipo tipo,
                                                 TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("MotivoRejeicao" + Numerado(titulo) + "-" + Numerado(motivo), tipo, codificacao) {}

const TRttiClass& TRetornoRejeicoesTitulo::StaticClassInfo() {
  using T = TRetornoRejeicoesTitulo;
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(MotivoRejeicao), VERO_P(MotivoRejeicaoComando)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoDadosTitulo::TRetornoDadosTitulo(int titulo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("TITULO" + Numerado(titulo), tipo, codificacao), fTitulo(titulo) {}

void TRetornoDadosTitulo::Processar(TVozuTitulo& t) {
  Sacado_Nome = t.Sacado()->NomeSacado;
  Sacado_CNPJCPF = t.Sacado()->CNPJCPF;
  Vencimento = t.Vencimento();
  DataDocumento = t.DataDocumento;
  DataRegistro = t.DataRegistro;
  NumeroDocumento = t.NumeroDocumento;
  DataProcessamento = t.DataProcessamento;
  NossoNumero = t.NossoNumero();
  NossoNumeroCorrespondente = t.NossoNumeroCorrespondente;
  Carteira = t.Carteira();
  ValorDocumento = t.ValorDocumento();
  DataOcorrencia = t.DataOcorrencia;
  DataCredito = t.DataCredito;
  DataBaixa = t.DataBaixa;
  HoraBaixa = t.HoraBaixa;
  DataMoraJuros = t.DataMoraJuros;
  ValorDespesaCobranca = t.ValorDespesaCobranca;
  ValorAbatimento = t.ValorAbatimento;
  ValorDesconto = t.ValorDesconto;
  // The title keeps its interest as a float; the answer as currency.
  ValorMoraJuros = Currency::FromRaw(std::llround(t.ValorMoraJuros * 10000));
  ValorIOF = t.ValorIOF;
  ValorOutrasDespesas = t.ValorOutrasDespesas;
  ValorOutrosCreditos = t.ValorOutrosCreditos;
  ValorRecebido = t.ValorRecebido;
  ValorPago = t.ValorPago;
  SeuNumero = t.SeuNumero;
  CodTipoOcorrencia = vero::boleto::NomeTipoOcorrencia(t.OcorrenciaOriginal()->Tipo);
  DescricaoTipoOcorrencia = t.OcorrenciaOriginal()->Descricao();
  vero::boleto::TVidoZizavePIXQRCode* pix = t.GetQrCode();
  EMV = pix->emv;
  TxID = pix->txId;
  URL = pix->url;
  if (t.Liquidacao()->Banco > 0) LiquidadoBanco = t.Liquidacao()->Banco;
  std::string codigos;
  for (size_t i = 0; i < t.MotivoRejeicaoComando.size(); ++i) codigos += (i ? "|" : "") + t.MotivoRejeicaoComando[i];
  Rejeicoes.Clear();
  for (size_t i = 0; i < t.DescricaoMotivoRejeicaoComando.size(); ++i) {
    auto r = std::make_unique<TRetornoRejeicoesTitulo>(fTitulo, static_cast<int>(i), Tipo(), Codificacao());
    r->MotivoRejeicao = t.DescricaoMotivoRejeicaoComando[i];
    r->MotivoRejeicaoComando = codigos;
    Rejeicoes.Add(std::move(r));
  }
}

const TRttiClass& TRetornoDadosTitulo::StaticClassInfo() {
  using T = TRetornoDadosTitulo;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(Sacado_Nome),          VERO_P(Sacado_CNPJCPF),      VERO_D(Vencimento),
      VERO_D(DataDocumento),        VERO_D(DataRegistro),        VERO_P(NumeroDocumento),
      VERO_D(DataProcessamento),    VERO_P(NossoNumero),         VERO_P(NossoNumeroCorrespondente),
      VERO_P(Carteira),             VERO_D(DataOcorrencia),      VERO_D(DataCredito),
      VERO_D(DataBaixa),            VERO_D(DataMovimento),       VERO_D(DataMoraJuros),
      VERO_P(ValorDocumento),       VERO_P(ValorDespesaCobranca), VERO_P(ValorAbatimento),
      VERO_P(ValorDesconto),        VERO_P(ValorMoraJuros),      VERO_P(ValorIOF),
      VERO_P(ValorOutrasDespesas),  VERO_P(ValorOutrosCreditos), VERO_P(ValorRecebido),
      VERO_P(ValorPago),            VERO_P(SeuNumero),           VERO_P(CodTipoOcorrencia),
      VERO_P(DescricaoTipoOcorrencia), VERO_P(Rejeicoes),        VERO_P(EstadoTituloCobranca),
      VERO_P(HoraBaixa),            VERO_P(LiquidadoBanco),      VERO_P(EMV),
      VERO_P(TxID),                 VERO_P(URL),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoBoleto::TRetornoBoleto(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Retorno", tipo, codificacao), Cedente(tipo, codificacao), Banco(tipo, codificacao),
      Conta(tipo, codificacao) {}

void TRetornoBoleto::Processar(TVidoZizave& boleto) {
  Cedente.Processar(boleto);
  Banco.Processar(boleto);
  Conta.Processar(boleto);
  Titulo.Clear();
  for (int i = 0; i < boleto.ListadeBoletos()->Count(); ++i) {
    auto t = std::make_unique<TRetornoDadosTitulo>(i + 1, Tipo(), Codificacao());
    t->Processar(*boleto.ListadeBoletos()->GetObject(i));
    Titulo.Add(std::move(t));
  }
}

const TRttiClass& TRetornoBoleto::StaticClassInfo() {
  using T = TRetornoBoleto;
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(Cedente), VERO_P(Banco), VERO_P(Conta), VERO_P(Titulo)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoRejeicoesWeb::TRetornoRejeicoesWeb(int id, int rejeicao, TVozuLibRespostaTipo tipo,
                                           TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("REJEICAO" + Numerado(id) + "-" + Numerado(rejeicao), tipo, codificacao) {}

void TRetornoRejeicoesWeb::Processar(const vero::boleto::TVidoZizaveRejeicaoWS& r) {
  Campo = r.Campo;
  Mensagem = r.Mensagem;
  Valor = r.Valor;
  Codigo = r.Codigo;
  Versao = r.Versao;
  Ocorrencia = r.Ocorrencia;
}

const TRttiClass& TRetornoRejeicoesWeb::StaticClassInfo() {
  using T = TRetornoRejeicoesWeb;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(Campo), VERO_P(Mensagem), VERO_P(Valor), VERO_P(Codigo), VERO_P(Ocorrencia), VERO_P(Versao),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TSacadoWeb::TSacadoWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Sacado" + Numerado(id), tipo, codificacao) {}

void TSacadoWeb::Processar(const vero::boleto::TVidoZizaveSacadoRet& s) {
  Pessoa = s.Pessoa;
  NomeSacado = s.NomeSacado;
  CNPJCPF = s.CNPJCPF;
  Logradouro = s.Logradouro;
  Numero = s.Numero;
  Complemento = s.Complemento;
  Bairro = s.Bairro;
  Cidade = s.Cidade;
  UF = s.UF;
  CEP = s.CEP;
  Email = s.Email;
  Fone = s.Fone;
}

const TRttiClass& TSacadoWeb::StaticClassInfo() {
  using T = TSacadoWeb;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(Pessoa), VERO_P(NomeSacado), VERO_P(CNPJCPF), VERO_P(Logradouro), VERO_P(Numero), VERO_P(Complemento),
      VERO_P(Bairro), VERO_P(Cidade),     VERO_P(UF),      VERO_P(CEP),        VERO_P(Email),  VERO_P(Fone),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TSacadoAvalistaWeb::TSacadoAvalistaWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("SacadoAvalista" + Numerado(id), tipo, codificacao) {}

void TSacadoAvalistaWeb::Processar(const vero::boleto::TVidoZizaveSacadoAvalistaRet& a) {
  Pessoa = a.Pessoa;
  NomeAvalista = a.NomeAvalista;
  CNPJCPF = a.CNPJCPF;
}

const TRttiClass& TSacadoAvalistaWeb::StaticClassInfo() {
  using T = TSacadoAvalistaWeb;
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(Pessoa), VERO_P(NomeAvalista), VERO_P(CNPJCPF)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const std::vector<std::string> TRetornoTituloWeb::kVazia;

std::string TRetornoTituloWeb::Juntar(const std::vector<std::string>& linhas) {
  std::string r;
  for (size_t i = 0; i < linhas.size(); ++i) r += (i ? "|" : "") + linhas[i];
  return r;
}

TRetornoTituloWeb::TRetornoTituloWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("TITULORETORNO" + Numerado(id), tipo, codificacao),
      Sacado(id, tipo, codificacao),
      SacadoAvalista(id, tipo, codificacao) {}

void TRetornoTituloWeb::Processar(const vero::boleto::TVidoZizaveTituloRet& t) {
  CodBarras = t.CodBarras;
  LinhaDig = t.LinhaDig;
  URL = t.URL;
  Instrucao1 = t.Instrucao1;
  Instrucao2 = t.Instrucao2;
  Instrucao3 = t.Instrucao3;
  Parcela = t.Parcela;
  PercentualMulta = t.PercentualMulta;
  MultaValorFixo = t.MultaValorFixo;
  SeuNumero = t.SeuNumero;
  TipoDiasProtesto = t.TipoDiasProtesto;
  Vencimento = t.Vencimento;
  DataRegistro = t.DataRegistro;
  DataDocumento = t.DataDocumento;
  NumeroDocumento = t.NumeroDocumento;
  EspecieDoc = t.EspecieDoc;
  Aceite = t.Aceite;
  DataProcessamento = t.DataProcessamento;
  NossoNumero = t.NossoNumero;
  NossoNumeroCorrespondente = t.NossoNumeroCorrespondente;
  UsoBanco = t.UsoBanco;
  Carteira = t.Carteira;
  EspecieMod = t.EspecieMod;
  ValorDocumento = t.ValorDocumento;
  fMensagem = &t.Mensagem;
  fInformativo = &t.Informativo;
  fInstrucoes = &t.Instrucoes;
  Sacado.Processar(t.Sacado);
  SacadoAvalista.Processar(t.SacadoAvalista);
  DataCredito = t.DataCredito;
  DataAbatimento = t.DataAbatimento;
  DataDesconto = t.DataDesconto;
  DataDesconto2 = t.DataDesconto2;
  DataMoraJuros = t.DataMoraJuros;
  DataMulta = t.DataMulta;
  DataProtesto = t.DataProtesto;
  DiasDeProtesto = t.DiasDeProtesto;
  DataBaixa = t.DataBaixa;
  HoraBaixa = t.HoraBaixa;
  DataMovimento = t.DataMovimento;
  DataLimitePagto = t.DataLimitePagto;
  ValorDespesaCobranca = t.ValorDespesaCobranca;
  ValorAbatimento = t.ValorAbatimento;
  ValorDesconto = t.ValorDesconto;
  ValorDesconto2 = t.ValorDesconto2;
  ValorMoraJuros = t.ValorMoraJuros;
  ValorIOF = t.ValorIOF;
  ValorOutrasDespesas = t.ValorOutrasDespesas;
  ValorOutrosCreditos = t.ValorOutrosCreditos;
  ValorRecebido = t.ValorRecebido;
  CodigoMora = t.CodigoMora;
  CarteiraEnvio = t.CarteiraEnvio;
  CodigoNegativacao = t.CodigoNegativacao;
  CodigoDesconto = t.CodigoDesconto;
  CodigoMoraJuros = t.CodigoMoraJuros;
  CodigoMulta = t.CodigoMulta;
  ValorPago = t.ValorPago;
  CaracTitulo = t.CaracTitulo;
  TipoPagamento = t.TipoPagamento;
  QtdePagamentoParcial = t.QtdePagamentoParcial;
  QtdeParcelas = t.QtdeParcelas;
  ValorMinPagamento = t.ValorMinPagamento;
  ValorMaxPagamento = t.ValorMaxPagamento;
  PercentualMinPagamento = t.PercentualMinPagamento;
  PercentualMaxPagamento = t.PercentualMaxPagamento;
  if (!t.EMV.empty()) {
    emv = t.EMV;
    url_Pix = t.UrlPix;
    Tx_ID = t.TxId;
  }
  CodigoCanalTituloCobranca = t.CodigoCanalTituloCobranca;
  EstadoTituloCobranca = t.EstadoTituloCobranca;
  CodigoEstadoTituloCobranca = t.CodigoEstadoTituloCobranca;
  if (t.LiquidadoBanco > 0) LiquidadoBanco = t.LiquidadoBanco;
}

const TRttiClass& TRetornoTituloWeb::StaticClassInfo() {
  using T = TRetornoTituloWeb;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(CodBarras),        VERO_P(LinhaDig),           VERO_P(URL),
      VERO_P(Instrucao1),       VERO_P(Instrucao2),         VERO_P(Instrucao3),
      VERO_P(Parcela),          VERO_P(PercentualMulta),    VERO_P(MultaValorFixo),
      VERO_P(SeuNumero),        VERO_P(TipoDiasProtesto),   VERO_D(Vencimento),
      VERO_D(DataRegistro),     VERO_D(DataDocumento),      VERO_P(NumeroDocumento),
      VERO_P(EspecieDoc),       VERO_P(Aceite),             VERO_D(DataProcessamento),
      VERO_P(NossoNumero),      VERO_P(NossoNumeroCorrespondente), VERO_P(UsoBanco),
      VERO_P(Carteira),         VERO_P(EspecieMod),         VERO_P(ValorDocumento),
      VERO_P(Mensagem),         VERO_P(Informativo),        VERO_P(Instrucoes),
      VERO_P(Sacado),           VERO_P(SacadoAvalista),     VERO_D(DataCredito),
      VERO_D(DataAbatimento),   VERO_D(DataDesconto),       VERO_D(DataDesconto2),
      VERO_D(DataMoraJuros),    VERO_D(DataMulta),          VERO_D(DataProtesto),
      VERO_P(DiasDeProtesto),   VERO_D(DataBaixa),          VERO_P(HoraBaixa),
      VERO_D(DataMovimento),    VERO_D(DataLimitePagto),    VERO_P(ValorDespesaCobranca),
      VERO_P(ValorAbatimento),  VERO_P(ValorDesconto),      VERO_P(ValorDesconto2),
      VERO_P(ValorMoraJuros),   VERO_P(ValorIOF),           VERO_P(ValorOutrasDespesas),
      VERO_P(ValorOutrosCreditos), VERO_P(ValorRecebido),   VERO_P(CodigoMora),
      VERO_P(CarteiraEnvio),    VERO_P(CodigoNegativacao),  VERO_P(CodigoDesconto),
      VERO_P(CodigoMoraJuros),  VERO_P(CodigoMulta),        VERO_P(ValorPago),
      VERO_P(CaracTitulo),      VERO_P(TipoPagamento),      VERO_P(QtdePagamentoParcial),
      VERO_P(QtdeParcelas),     VERO_P(ValorMinPagamento),  VERO_P(ValorMaxPagamento),
      VERO_P(PercentualMinPagamento), VERO_P(PercentualMaxPagamento), VERO_P(emv),
      VERO_P(url_Pix),          VERO_P(Tx_ID),              VERO_P(CodigoCanalTituloCobranca),
      VERO_P(EstadoTituloCobranca), VERO_P(CodigoEstadoTituloCobranca), VERO_P(LiquidadoBanco),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoRegistroWeb::TRetornoRegistroWeb(int id, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("REGISTRO" + Numerado(id), tipo, codificacao), TituloRetorno(id, tipo, codificacao), fId(id) {}

void TRetornoRegistroWeb::Processar(const vero::boleto::TVidoZizaveRetornoWS& r) {
  CodRetorno = r.CodRetorno;
  OriRetorno = r.OriRetorno;
  MsgRetorno = r.MsgRetorno;
  HTTPResultCode = r.HTTPResultCode;
  JSON = r.JSON;
  IndicadorContinuidade = r.IndicadorContinuidade;
  ProximoIndice = r.ProximoIndice;
  Excecao = r.DadosRet.Excecao;
  const vero::boleto::TVidoZizaveHeaderWS& h = r.Header;
  Header_Versao = h.Versao;
  Header_Autenticacao = h.Autenticacao;
  Header_Usuario_Servico = h.Usuario_Servico;
  Header_Usuario = h.Usuario;
  Header_Operacao = h.Operacao;
  Header_Indice = h.Indice;
  Header_Sistema_Origem = h.Sistema_Origem;
  Header_Agencia = h.Agencia;
  Header_ContaCorrente = h.Conta_Corrente;
  Header_Id_Origem = h.Id_Origem;
  Header_Data_Hora = h.Data_Hora;
  Header_Id_Processo = h.Id_Processo;
  Header_CNPJCPF_Beneficiario = h.CNPJCPF_Beneficiario;
  const auto& controle = r.DadosRet.ControleNegocial;
  ControleOriRetorno = controle.Origem;
  ControleCodRetorno = controle.CodigoRetorno;
  ControleNSU = controle.NSU;
  ControleRetorno = controle.Retorno;
  ControleHora = r.DadosRet.ComprovanteProcessamento.Hora;
  ControleData = r.DadosRet.ComprovanteProcessamento.Data;
  IDCodBarras = r.DadosRet.IDBoleto.CodBarras;
  IDLinhaDig = r.DadosRet.IDBoleto.LinhaDig;
  IDNossoNum = r.DadosRet.IDBoleto.NossoNum;
  IDURL = r.DadosRet.IDBoleto.URL;
  Rejeicoes.Clear();
  for (int i = 0; i < r.CountRejeicoes(); ++i) {
    auto rej = std::make_unique<TRetornoRejeicoesWeb>(fId, i + 1, Tipo(), Codificacao());
    rej->Processar(r.Rejeicao(i));
    Rejeicoes.Add(std::move(rej));
  }
  TituloRetorno.Processar(r.DadosRet.TituloRet);
}

const TRttiClass& TRetornoRegistroWeb::StaticClassInfo() {
  using T = TRetornoRegistroWeb;
  static constexpr TRttiProperty cPropriedades[] = {
      VERO_P(CodRetorno),          VERO_P(OriRetorno),          VERO_P(MsgRetorno),
      VERO_P(HTTPResultCode),      VERO_P(JSON),                VERO_P(Excecao),
      VERO_P(IndicadorContinuidade), VERO_P(ProximoIndice),     VERO_P(Header_Versao),
      VERO_P(Header_Autenticacao), VERO_P(Header_Usuario_Servico), VERO_P(Header_Usuario),
      VERO_P(Header_Operacao),     VERO_P(Header_Indice),       VERO_P(Header_Sistema_Origem),
      VERO_P(Header_Agencia),      VERO_P(Header_ContaCorrente), VERO_P(Header_Id_Origem),
      VERO_DH(Header_Data_Hora),   VERO_P(Header_Id_Processo),  VERO_P(Header_CNPJCPF_Beneficiario),
      VERO_P(ControleOriRetorno),  VERO_P(ControleCodRetorno),  VERO_P(ControleNSU),
      VERO_P(ControleRetorno),     VERO_DH(ControleData),       VERO_P(ControleHora),
      VERO_P(IDCodBarras),         VERO_P(IDLinhaDig),          VERO_P(IDNossoNum),
      VERO_P(IDURL),               VERO_P(Rejeicoes),           VERO_P(TituloRetorno),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TRetornoGerarToken::TRetornoGerarToken(const std::string& secao, TVozuLibRespostaTipo tipo,
                                       TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase(secao, tipo, codificacao) {}

void TRetornoGerarToken::Processar(const std::string& token, TDateTime validade) {
  Token = token;
  ValidadeToken = validade;
}

const TRttiClass& TRetornoGerarToken::StaticClassInfo() {
  using T = TRetornoGerarToken;
  static constexpr TRttiProperty cPropriedades[] = {VERO_P(Token), VERO_DH(ValidadeToken)};
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

#undef VERO_P
#undef VERO_D
#undef VERO_DH

}  // namespace vero::monitor::boleto
