#pragma once
// Postal freight between two postal codes through a freight provider's JSON
// service, and the tracking of a posted object from a public tracking page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::services {

class EVozuSedexException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

// Scheme and host of the freight provider and of the tracking page; tests
// point both at their stand-in.
std::string HostFreteSedex();
std::string HostRastreioSedex();
void RedirecionarHostsSedex(std::string baseTeste);

enum class TVozuTpServico : uint8_t {
  Tps04510PAC,
  Tps04014SEDEX,
  Tps40215SEDEX10,
  Tps40290SEDEXHOJE,
  Tps81019eSEDEX,
  Tps44105MALOTE,
  Tps85480AEROGRAMA,
  Tps10030CARTASIMPLES,
  Tps10014CARTAREGISTRADA,
  Tps16012CARTAOPOSTAL,
  Tps20010IMPRESSO,
  Tps14010MALADIRETA,
  Tps04014SEDEXVarejo,
  Tps40045SEDEXaCobrarVarejo,
  Tps40215SEDEX10Varejo,
  Tps40290SEDEXHojeVarejo,
  Tps04510PACVarejo,
  Tps04669PACContrato,
  Tps04162SEDEXContrato,
  Tps20150IMPRESSOContrato,
  Tps03220SEDEXContrato,
  Tps03298PACContrato,
};
inline constexpr int kTpServicoCount = 22;

enum class TVozuTpFormato : uint8_t { TpfCaixaPacote, TpfRoloPrisma, TpfEnvelope };
inline constexpr int kTpFormatoCount = 3;

class TVozuRastreio {
 public:
  vero::rtl::TDateTime DataHora = 0;
  std::string Local;
  std::string Situacao;
  std::string Observacao;
};

class TVozuRastreioClass {
 public:
  TVozuRastreio& New();
  int Count() const { return static_cast<int>(fItems.size()); }
  TVozuRastreio& operator[](int i) const { return *fItems.at(static_cast<std::size_t>(i)); }
  void Clear() { fItems.clear(); }

 private:
  std::vector<std::unique_ptr<TVozuRastreio>> fItems;
};

class TVozuSedex : public vero::foundation::TVozuHTTP {
 public:
  explicit TVozuSedex(vero::rtl::TComponent* owner = nullptr);
  ~TVozuSedex() override;

  std::string CodContrato;
  std::string Senha;
  std::string CepOrigem;
  std::string CepDestino;
  double Peso = 0;
  TVozuTpFormato Formato = TVozuTpFormato::TpfCaixaPacote;
  double Comprimento = 0;
  double Altura = 0;
  double Largura = 0;
  bool MaoPropria = false;
  double ValorDeclarado = 0;
  bool AvisoRecebimento = false;
  TVozuTpServico Servico = TVozuTpServico::Tps04510PAC;
  double Diametro = 0;
  std::string UrlConsulta;

  std::string CodigoServico;
  double Valor = 0;
  int32_t PrazoEntrega = 0;
  double ValorSemAdicionais = 0;
  double ValorMaoPropria = 0;
  double ValorAvisoRecebimento = 0;
  double ValorValorDeclarado = 0;
  std::string EntregaDomiciliar;
  std::string EntregaSabado;
  int32_t Erro = 0;
  std::string MsgErro;
  TVozuRastreioClass Rastreio;
  std::string PrazoEntregaTexto;

  bool Consultar();
  void Rastrear(const std::string& codigo);
  bool LerArqIni(const std::string& iniOuArquivo);
  std::string GetUrl(const std::string& servico) const;
};

}  // namespace vero::services
