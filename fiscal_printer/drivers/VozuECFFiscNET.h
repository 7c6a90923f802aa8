#pragma once
// The driver of the printers that speak the FiscNET text protocol: a named
// command with named parameters inside "{seq;name;params;length}", answered
// by "{seq;code;values;length}". There is no checksum; the length field is
// the only integrity figure, so the driver checks it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

// One command being built.
class TVozuECFFiscNETComando {
 public:
  std::string NomeComando;
  std::vector<std::string> Params;  // "name=value", in the order of adding
  uint8_t Seq = 0;
  int32_t TimeOut = 0;  // seconds; 0 keeps the driver's

  // Advances the sequence (1..250, never 0) and starts a new command.
  void SetNomeComando(const std::string& Nome);
  // An empty value leaves the parameter out.
  void AddParamString(const std::string& Nome, const std::string& Valor);
  void AddParamInteger(const std::string& Nome, int64_t Valor);
  void AddParamDouble(const std::string& Nome, double Valor);
  void AddParamBool(const std::string& Nome, bool Valor);
  // Tipo "H" or "T": the time; any other: the date.
  void AddParamDateTime(const std::string& Nome, vero::rtl::TDateTime Valor, char Tipo = 'D');
  std::string GetComando() const;
};

// One decoded answer.
class TVozuECFFiscNETResposta {
 public:
  const std::string& Resposta() const { return fResposta; }
  // Decodes; raises EVozuECFErro on a sequence or return code that is no number.
  void SetResposta(const std::string& AValue);
  uint8_t Seq = 0;
  int32_t CodRetorno = 0;
  int32_t Tamanho = 0;
  std::vector<std::string> Params;  // "name=value", unquoted and unescaped
  // The value of the first entry of that name (case ignored); empty when none.
  std::string Valor(const std::string& Nome) const;
  bool Tem(const std::string& Nome) const;

 private:
  std::string fResposta;
};

class TVozuECFFiscNET : public TVozuECFClass {
 public:
  explicit TVozuECFFiscNET(vero::rtl::TComponent* AOwner);
  ~TVozuECFFiscNET() override;

  TVozuECFFiscNETComando FiscNETComando;
  TVozuECFFiscNETResposta FiscNETResposta;

  std::string CacheNumVersao;
  std::string CacheNumECF;
  std::string CacheNumLoja;
  std::string IdentificacaoPAF;
  int32_t PrimeiroIndiceFormaPagamento = 99;
  int32_t PrimeiroIndiceNaoFiscal = 99;
  int32_t CacheArredondamento = -1;
  std::string ComandoVendeItem;
  std::array<std::string, 11> CodigosFormatacao;
  bool EmPagamento = false;
  std::string Marca;
  std::string Modelo;

  // Register readers: the command, one parameter, one answer value.
  int64_t LeInteiro(const std::string& Registrador);
  std::string LeTexto(const std::string& Registrador);
  double LeMoeda(const std::string& Registrador);
  bool LeIndicador(const std::string& Indicador, bool ValorTexto = false);

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetNumCRO() override;
  std::string GetNumGRG() override;
  std::string GetNumGNF() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  std::string GetNumLoja() override;
  std::string GetNumECF() override;
  std::string GetUsuarioAtual() override;
  std::string GetNumVersao() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetPAF() override;
  std::string GetSubModeloECF() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalDescontosOPNF() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetChequePronto() override;
  bool GetArredonda() override;
  bool GetParamDescontoISSQN() override;
  TVozuECFTipoDocumento GetTipoUltimoDocumento() override;
  vero::rtl::TDateTime GetDataHora() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  vero::rtl::TDateTime GetDataHoraUltimaReducaoZ() override;
  std::string GetDadosUltimaReducaoZ() override;

  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;

  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
  int32_t EstornaCCD(bool Todos = true) override;

  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;

  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;

  // Device operations, identification and tags.
  void AbreGaveta() override;
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void CortaPapel(bool CorteParcial = false) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                     const std::string& Cidade, vero::rtl::TDateTime Data,
                     const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  std::string LeituraCMC7() override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;

  // Readings.
  void LeituraX() override;
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  void LeituraMFDSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                        TVozuECFTipoDocumentoSet Documentos) override;
  // The printer's document-kind numbers of the set, comma-separated; empty for all.
  static std::string DocumentosToStr(TVozuECFTipoDocumentoSet Documentos);
  // A captured reading without formatting, wrapped to its own width.
  std::string AjustaLeitura(const std::string& AString) const;

  // Files through the maker libraries.
  void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                      const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                      const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos,
                      TVozuECFFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;
  void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo, const std::string& StrInicial,
                              const std::string& StrFinal) override;
  static std::string GetErroAtoCotepe1704(int32_t ACodigo);

  // The maker libraries' entry points, unset until loaded.
  void* xElgin_AbrePortaSerial = nullptr;
  void* xElgin_FechaPortaSerial = nullptr;
  void* xElgin_DownloadMFD = nullptr;
  void* xElgin_FormatoDadosMFD = nullptr;
  void* xElgin_LeMemoriasBinario = nullptr;
  void* xElgin_GeraArquivoATO17Binario = nullptr;
  void* xDLLReadLeMemorias = nullptr;
  void* xDLLATO17GeraArquivo = nullptr;
  void* xGera_AtoCotepe1704_Periodo_MF = nullptr;
  void* xGera_AtoCotepe1704_Periodo_MFD = nullptr;
  void* xGera_PAF = nullptr;

 private:
  std::string Contador(const std::string& Registrador, int Digitos);
  // The component's CRZ as a number, 0 when none.
  int32_t NumeroCRZ();
  // Finds the first register index of a table's day totals ("11017" skips).
  int32_t PrimeiroIndice(const std::string& ARegistrador);
  // Collects a reading the printer sends to the serial line.
  void CapturaLeitura(vero::rtl::TStringList& Linhas, int APausaMs);
  // The library's brand: 0 dataregis/termoprinter, 1 elgin, 2 any other.
  int MarcaDLL() const;
  void CarregaFuncoesDLL();
  void AbrePortaSerialDLL(const std::string& Porta, const std::string& Path);
  // Runs AChamadas with the port handed to the library; Ativo comes back
  // whatever happens.
  void ComPortaNaDLL(const std::function<void()>& AChamadas);
  void GeraATO17Elgin(const std::string& APorta, const std::string& APasta, const std::string& ASerie,
                      const std::string& AArquivo, const std::string& AIni, const std::string& AFim, char AIntervalo,
                      const std::string& AUsuario, const std::string& ATipo);
  void GeraATO17Leitura(const std::string& APorta, const std::string& APasta, const std::string& ASerie,
                        const std::string& AArquivo, const std::string& AIni, const std::string& AFim, char AIntervalo,
                        const std::string& ATipo);
  // The raw fiscal memory (AMF) or strip journal through a temporary file.
  void ImagemMemoria(bool AMF, const std::string& NomeArquivo, const std::string& StrInicial,
                     const std::string& StrFinal);
};

}  // namespace vero::fiscal_printer
