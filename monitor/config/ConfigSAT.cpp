#include "monitor/config/ConfigSAT.h"

#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using enum TTipoChave;

// The relative names are kept as written, with '/': the monitor resolves
// them against the program's folder when it hands them to the component.
constexpr TChaveConfig kSAT[] = {
    {"SAT", "Modelo", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SAT.Modelo)},
    {"SAT", "Marca", Texto, "", VERO_CAMPO_CONFIG(SAT.SAT.Marca)},
    {"SAT", "ArqLog", Texto, "VozuSAT.log", VERO_CAMPO_CONFIG(SAT.SAT.ArqLog)},
    {"SAT", "NomeDLL", Texto, "SAT/Emulador/SAT.DLL", VERO_CAMPO_CONFIG(SAT.SAT.NomeDLL)},
    {"SAT", "CodigoAtivacao", Texto, "000000", VERO_CAMPO_CONFIG(SAT.SAT.CodigoAtivacao)},
    {"SAT", "CodigoUF", Texto, "35", VERO_CAMPO_CONFIG(SAT.SAT.CodigoUF)},
    {"SAT", "NumeroCaixa", Inteiro, 1, VERO_CAMPO_CONFIG(SAT.SAT.NumeroCaixa)},
    {"SAT", "Ambiente", Inteiro, 1, VERO_CAMPO_CONFIG(SAT.SAT.Ambiente)},
    {"SAT", "PaginaDeCodigo", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SAT.PaginaDeCodigo)},
    {"SAT", "versaoDadosEnt", Real, 0.07, VERO_CAMPO_CONFIG(SAT.SAT.versaoDadosEnt)},
    {"SAT", "FormatarXML", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.FormatarXML)},
    {"SAT", "PathCFe", Texto, "Arqs/SAT", VERO_CAMPO_CONFIG(SAT.SAT.PathCFe)},
    {"SAT", "SalvarCFe", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.SalvarCFe)},
    {"SAT", "SalvarCFeCanc", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.SalvarCFeCanc)},
    {"SAT", "SalvarEnvio", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.SalvarEnvio)},
    {"SAT", "SepararPorCNPJ", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.SepararPorCNPJ)},
    {"SAT", "SepararPorMES", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.SepararPorMES)},
    {"SAT", "SepararPorANO", Booleano, false, VERO_CAMPO_CONFIG(SAT.SAT.SepararPorANO)},
    {"SAT", "SepararPorDIA", Booleano, false, VERO_CAMPO_CONFIG(SAT.SAT.SepararPorDIA)},
    {"SAT", "SepararPorModelo", Booleano, false, VERO_CAMPO_CONFIG(SAT.SAT.SepararPorModelo)},
    {"SAT", "ValidarNumeroSessaoResposta", Booleano, true, VERO_CAMPO_CONFIG(SAT.SAT.ValidarNumeroSessaoResposta)},
    {"SAT", "PathCFeCanc", Texto, "Arqs/SAT", VERO_CAMPO_CONFIG(SAT.SAT.PathCFeCanc)},
    {"SAT", "PathCFeEnvio", Texto, "Arqs/SAT", VERO_CAMPO_CONFIG(SAT.SAT.PathCFeEnvio)},
    {"SAT", "PrefixoArqCFe", Texto, "", VERO_CAMPO_CONFIG(SAT.SAT.PrefixoArqCFe)},
    {"SAT", "PrefixoArqCFeCanc", Texto, "", VERO_CAMPO_CONFIG(SAT.SAT.PrefixoArqCFeCanc)},
    {"SATExtrato", "MostrarStatus", Booleano, false, VERO_CAMPO_CONFIG(SAT.SATExtrato.MostrarStatus)},
    {"SATExtrato", "ParamsString", Texto, "", VERO_CAMPO_CONFIG(SAT.SATExtrato.ParamsString)},
    {"SATExtrato", "ImprimeDescAcrescItem", Booleano, true, VERO_CAMPO_CONFIG(SAT.SATExtrato.ImprimeDescAcrescItem)},
    {"SATExtrato", "ImprimeEmUmaLinha", Booleano, false, VERO_CAMPO_CONFIG(SAT.SATExtrato.ImprimeEmUmaLinha)},
    {"SATExtrato", "ImprimeChaveEmUmaLinha", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATExtrato.ImprimeChaveEmUmaLinha)},
    {"SATExtrato", "UsaCodigoEanImpressao", Booleano, false, VERO_CAMPO_CONFIG(SAT.SATExtrato.UsaCodigoEanImpressao)},
    {"SATExtrato", "QRCodeLateral", Booleano, true, VERO_CAMPO_CONFIG(SAT.SATExtrato.QRCodeLateral)},
    {"SATExtrato", "LogoLateral", Booleano, true, VERO_CAMPO_CONFIG(SAT.SATExtrato.LogoLateral)},
    {"SATExtrato", "ExtratoDecimaisQTD", Inteiro, 2, VERO_CAMPO_CONFIG(SAT.SATExtrato.ExtratoDecimaisQTD)},
    {"SATExtrato", "ExtratoDecimaisValor", Inteiro, 2, VERO_CAMPO_CONFIG(SAT.SATExtrato.ExtratoDecimaisValor)},
    {"SATExtrato", "ExtratoMaskQTD", Texto, "0.0000", VERO_CAMPO_CONFIG(SAT.SATExtrato.ExtratoMaskQTD)},
    {"SATExtrato", "ExtratoMaskValor", Texto, "0.000", VERO_CAMPO_CONFIG(SAT.SATExtrato.ExtratoMaskValor)},
    {"SATExtrato", "FormatoDecimal", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATExtrato.FormatoDecimal)},
    {"SATEmit", "CNPJ", Texto, "", VERO_CAMPO_CONFIG(SAT.SATEmit.CNPJ)},
    {"SATEmit", "IE", Texto, "", VERO_CAMPO_CONFIG(SAT.SATEmit.IE)},
    {"SATEmit", "IM", Texto, "", VERO_CAMPO_CONFIG(SAT.SATEmit.IM)},
    {"SATEmit", "RegTributario", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATEmit.RegTributario)},
    {"SATEmit", "RegTribISSQN", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATEmit.RegTribISSQN)},
    {"SATEmit", "IndRatISSQN", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATEmit.IndRatISSQN)},
    {"SATFortes", "UsarFortes", Booleano, true, VERO_CAMPO_CONFIG(SAT.SATFortes.UsarFortes)},
    {"SATFortes", "Largura", Inteiro, 302, VERO_CAMPO_CONFIG(SAT.SATFortes.Largura)},
    {"SATFortes", "MargemTopo", Inteiro, 2, VERO_CAMPO_CONFIG(SAT.SATFortes.MargemTopo)},
    {"SATFortes", "MargemFundo", Inteiro, 4, VERO_CAMPO_CONFIG(SAT.SATFortes.MargemFundo)},
    {"SATFortes", "MargemEsquerda", Inteiro, 2, VERO_CAMPO_CONFIG(SAT.SATFortes.MargemEsquerda)},
    {"SATFortes", "MargemDireita", Inteiro, 2, VERO_CAMPO_CONFIG(SAT.SATFortes.MargemDireita)},
    {"SATFortes", "Preview", Booleano, true, VERO_CAMPO_CONFIG(SAT.SATFortes.Preview)},
    {"SATPrinter", "Name", Texto, "", VERO_CAMPO_CONFIG(SAT.SATPrinter.Name)},
    {"SATRede", "tipoInter", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATRede.tipoInter)},
    {"SATRede", "tipoLan", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATRede.tipoLan)},
    {"SATRede", "SSID", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.SSID)},
    {"SATRede", "seg", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATRede.seg)},
    {"SATRede", "codigo", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.codigo)},
    {"SATRede", "lanIP", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.lanIP)},
    {"SATRede", "lanMask", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.lanMask)},
    {"SATRede", "lanGW", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.lanGW)},
    {"SATRede", "lanDNS1", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.lanDNS1)},
    {"SATRede", "lanDNS2", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.lanDNS2)},
    {"SATRede", "usuario", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.usuario)},
    {"SATRede", "senha", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.senha)},
    {"SATRede", "proxy", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATRede.proxy)},
    {"SATRede", "proxy_ip", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.proxy_ip)},
    {"SATRede", "proxy_porta", Inteiro, 0, VERO_CAMPO_CONFIG(SAT.SATRede.proxy_porta)},
    {"SATRede", "proxy_user", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.proxy_user)},
    {"SATRede", "proxy_senha", Texto, "", VERO_CAMPO_CONFIG(SAT.SATRede.proxy_senha)},
    {"SATSwH", "CNPJ", Texto, "", VERO_CAMPO_CONFIG(SAT.SATSwH.CNPJ)},
    {"SATSwH", "Assinatura", Texto, "", VERO_CAMPO_CONFIG(SAT.SATSwH.Assinatura)},
    {"SATemail", "Assunto", Texto, "", VERO_CAMPO_CONFIG(SAT.SATemail.Assunto)},
    {"SATemail", "Mensagem", Texto, "", VERO_CAMPO_CONFIG(SAT.SATemail.Mensagem)},
    // There is no drive C: here: the exchange folders default to the
    // program's folder.
    {"SATIntegrador", "Input", Texto, "Integrador/Input/", VERO_CAMPO_CONFIG(SAT.SATIntegrador.Input), true},
    {"SATIntegrador", "Output", Texto, "Integrador/Output/", VERO_CAMPO_CONFIG(SAT.SATIntegrador.Output), true},
    {"SATIntegrador", "Timeout", Inteiro, 30, VERO_CAMPO_CONFIG(SAT.SATIntegrador.Timeout)},
};

}  // namespace

TTabelaChaves ChavesSAT() { return kSAT; }

}  // namespace vero::monitor
