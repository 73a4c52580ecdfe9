<?php

namespace App\Http\Middleware;

use Illuminate\Foundation\Http\Middleware\TrimStrings as Middleware;

/** Passwords are taken as typed, spaces included. */
class TrimStrings extends Middleware
{
    protected $except = ['password', 'password_confirmation', 'manager_password', 'manager_password_confirmation', 'manager.password'];
}
