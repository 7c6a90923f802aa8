#pragma once
// The store's group for the boleto family: section "BOLETO", each field
// bearing the name of its INI key.

#include <cstdint>
#include <string>

#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

// Ordinals of the boleto enumerations are kept as written; their user
// checks the range.
struct TBoletoConfig {
  std::string Nome;
  std::string CNPJCPF;
  std::string Logradouro;
  std::string Numero;
  std::string Bairro;
  int32_t CodCidade = 0;
  std::string Cidade;
  std::string CEP;
  std::string Complemento;
  std::string UF;
  std::string CodigoFlash;
  int32_t RespEmis = -1;
  int32_t Pessoa = -1;
  std::string Modalidade;
  std::string Convenio;
  int32_t Banco = 1;
  std::string Conta;
  std::string DigitoConta;
  std::string Agencia;
  std::string DigitoAgencia;
  std::string DigitoAgenciaConta;
  std::string CodCedente;
  std::string LocalPagamento;
  std::string CodigoOperacao;
  std::string ChavePix;
  int32_t TipoChavePix = 0;
  std::string DirLogos;
  int32_t Copias = 1;
  bool Preview = true;
  bool Progresso = true;
  bool Setup = true;
  bool AlteraEscala = true;
  int32_t Escala = 96;
  int32_t Layout = 0;
  int32_t Filtro = 0;
  std::string DirArquivoBoleto;
  std::string Impressora;
  std::string NomeArquivoBoleto;
  int32_t TipoMotorRelatorio = 0;
  double MargemInferior = 5;
  double MargemSuperior = 5;
  double MargemEsquerda = 4;
  double MargemDireita = 3;
  std::string DirArquivoRemessa;
  std::string DirArquivoRetorno;
  int32_t CNAB = 0;
  bool LerCedenteRetorno = false;
  std::string CodTransmissao;
  bool RemoveAcentos = false;
  std::string PrefixArqRemessa;
  std::string VersaoArquivo;
  std::string VersaoLote;
  std::string KeySoftwareHouse;
  bool MostraPreviewRelRetorno = true;
  std::string LogoEmpresa;
  std::string EmailAssuntoBoleto;
  std::string EmailMensagemBoleto;
  bool EmailFormatoHTML = false;
  std::string ClientID;
  std::string ClientSecret;
  std::string KeyUser;
  std::string Scope;
  bool IndicadorPix = false;
  int32_t LogNivel = 0;
  std::string PathGravarRegistro;
  std::string NomeArquivoLog;
  int32_t Ambiente = 1;
  int32_t Operacao = 0;
  std::string ProxyHost;
  std::string ProxyPass;
  std::string ProxyPort;
  std::string ProxyUser;
  int32_t CryptLib = 0;
  int32_t HttpLib = 0;
  int32_t SSLType = 0;
  int32_t XmlSignLib = 0;
  int32_t TimeOut = 30;
  bool CertificadoHTTP = false;
  std::string VersaoDF;
  std::string ArquivoCRT;
  std::string ArquivoKEY;
};

TTabelaChaves ChavesBoleto();

}  // namespace vero::monitor
