#include "monitor/app/ConfiguracaoSAT.h"

#include <exception>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using namespace vero::documents::sat;
namespace conv = vero::documents::VozuDFeConversao;

// An ordinal the store may hold outside the type's values reads as the
// fallback.
template <class E>
E Ordinal(int32_t valor, E ultimo, E fora) {
  return valor >= 0 && valor <= static_cast<int32_t>(ultimo) ? static_cast<E>(valor) : fora;
}

std::string Pasta(const std::string& base, const char* nome) {
  return vero::foundation::PathWithDelim(base) + nome;
}

}  // namespace

void NumeroSessaoDoTag(TVozuSAT& sat, int32_t& NumeroSessao) {
  if (sat.Tag != 0) NumeroSessao = sat.Tag;
  sat.Tag = 0;
}

std::shared_ptr<TSATComIntegrador> CriarComponenteSAT(TFrmVeroRevaruz& janela) {
  auto dono = std::make_shared<TSATComIntegrador>();
  TVozuSAT& sat = dono->SAT;
  sat.SetIntegrador(&dono->Integrador);
  TFrmVeroRevaruz* j = &janela;
  sat.OnGetcodigoDeAtivacao = [j](std::string& chave) { chave = j->Config().SAT.SAT.CodigoAtivacao; };
  sat.OnGetsignAC = [j](std::string& chave) { chave = j->Config().SAT.SATSwH.Assinatura; };
  sat.OnGetNumeroSessao = [&sat](int32_t& numero) { NumeroSessaoDoTag(sat, numero); };
  return dono;
}

void AplicarConfiguracaoSAT(TVozuSAT& sat, TFrmVeroRevaruz& janela) {
  const TSATConfig& c = janela.Config().SAT;
  const TSATDispositivoConfig& d = c.SAT;

  // A model change is refused while the device is initialised; the rest of
  // the settings still go in.
  try {
    sat.SetModelo(Ordinal(d.Modelo, TVozuSATModelo::mfe_Integrador_XML, TVozuSATModelo::satNenhum));
  } catch (const std::exception& e) {
    janela.GravarLog(std::string("ALERTA: ") + e.what());
  }
  sat.ArqLOG = d.ArqLog.empty() ? std::string() : PathPrograma(d.ArqLog);
  sat.SetNomeDLL(d.NomeDLL);
  sat.ValidarNumeroSessaoResposta = d.ValidarNumeroSessaoResposta;

  TVozuSATConfig& cfg = sat.Config();
  cfg.ide_numeroCaixa = d.NumeroCaixa;
  cfg.ide_tpAmb = Ordinal(d.Ambiente, conv::TVozuTipoAmbiente::taHomologacao, conv::TVozuTipoAmbiente::taHomologacao);
  cfg.ide_CNPJ = c.SATSwH.CNPJ;
  cfg.emit_CNPJ = c.SATEmit.CNPJ;
  cfg.emit_IE = c.SATEmit.IE;
  cfg.emit_IM = c.SATEmit.IM;
  cfg.emit_cRegTrib = Ordinal(c.SATEmit.RegTributario, conv::TRegTrib::RTSimplesNacional, conv::TRegTrib::RTRegimeNormal);
  cfg.emit_cRegTribISSQN = Ordinal(c.SATEmit.RegTribISSQN, conv::TRegTribISSQN::RTISSNenhum,
                                   conv::TRegTribISSQN::RTISSNenhum);
  cfg.emit_indRatISSQN = Ordinal(c.SATEmit.IndRatISSQN, conv::TindRatISSQN::irNao, conv::TindRatISSQN::irSim);
  cfg.PaginaDeCodigo = static_cast<uint16_t>(d.PaginaDeCodigo);
  cfg.infCFe_versaoDadosEnt = d.versaoDadosEnt;

  TVozuSATConfigArquivos& arq = sat.ConfigArquivos();
  arq.SetPastaCFeVenda(Pasta(d.PathCFe, "Vendas"));
  arq.SetPastaCFeCancelamento(Pasta(d.PathCFeCanc, "Cancelamentos"));
  arq.SetPastaEnvio(Pasta(d.PathCFeEnvio, "Enviados"));
  arq.SalvarCFe = d.SalvarCFe;
  arq.SalvarCFeCanc = d.SalvarCFeCanc;
  arq.SalvarEnvio = d.SalvarEnvio;
  arq.SepararPorCNPJ = d.SepararPorCNPJ;
  arq.SepararPorModelo = d.SepararPorModelo;
  arq.SepararPorAno = d.SepararPorANO;
  arq.SetSepararPorMes(d.SepararPorMES);
  arq.SetSepararPorDia(d.SepararPorDIA);
  arq.PrefixoArqCFe = d.PrefixoArqCFe;
  arq.PrefixoArqCFeCanc = d.PrefixoArqCFeCanc;

  const TSATRedeConfig& r = c.SATRede;
  TRede& rede = sat.Rede();
  rede.tipoInter = Ordinal(r.tipoInter, TTipoInterface::infWIFI, TTipoInterface::infETHE);
  rede.tipoLan = Ordinal(r.tipoLan, TTipoLan::lanIPFIX, TTipoLan::lanDHCP);
  rede.SSID = r.SSID;
  rede.seg = Ordinal(r.seg, TSegSemFio::segWPA_ENTERPRISE, TSegSemFio::segNONE);
  rede.codigo = r.codigo;
  rede.lanIP = r.lanIP;
  rede.lanMask = r.lanMask;
  rede.lanGW = r.lanGW;
  rede.lanDNS1 = r.lanDNS1;
  rede.lanDNS2 = r.lanDNS2;
  rede.usuario = r.usuario;
  rede.senha = r.senha;
  rede.proxy = r.proxy;
  rede.proxy_ip = r.proxy_ip;
  rede.proxy_porta = r.proxy_porta;
  rede.proxy_user = r.proxy_user;
  rede.proxy_senha = r.proxy_senha;

  if (auto* integrador = sat.Integrador()) {
    integrador->SetPastaInput(c.SATIntegrador.Input);
    integrador->SetPastaOutput(c.SATIntegrador.Output);
    integrador->SetTimeout(c.SATIntegrador.Timeout);
  }
}

}  // namespace vero::monitor
